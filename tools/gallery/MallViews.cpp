// The mall and each of its shops, once the store is doing well.
#include "scenes/mall/MallPlan.h"
#include "tests/support/store/FullStore.h"
#include "tools/gallery/Gallery.h"

namespace kelvaro {
namespace {

constexpr float EyeHeight = 1.55f;
constexpr float LoadingSeconds = 2;

const ViewGroup MallViews("mall", [](const Album& album) {
  Stage stage(album, {.Save = FullStore::SaveFile()});
  const MallPlan plan = MallPlan::Load();
  const auto look = [&](Vec3 standing, float pitch, float heading) {
    const Vec3 eye = standing + WorldUp * EyeHeight;
    stage.Aim(eye, eye + Euler({pitch, heading, 0}) * WorldForward);
  };
  stage.Play(LoadingSeconds);
  look({0, 0, -9.5f}, -14, 0);
  stage.Shoot("atrium");
  look(plan.Player.At, plan.PlayerPitch, plan.Player.Heading);
  stage.Shoot("concourse");

  for (const ShopTerms& shop : std::span(plan.Shops).subspan(1)) {
    const Spot& front = plan.UnitOf(shop)->Room.Place;
    look(front.ToWorld({0, 0, 3.6f}), -8, front.Heading + 180);
    stage.Shoot("shop-" + shop.FileName);
    look(front.ToWorld({0, 0.6f, -0.3f}), 16, front.Heading + 180);
    stage.Shoot("inside-" + shop.FileName);
  }
});

}  // namespace
}  // namespace kelvaro
