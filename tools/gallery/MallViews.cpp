#include "game/Scripts/Manager/GameManager.h"
#include "scenes/mall/MallPlan.h"
#include "tools/gallery/Gallery.h"

namespace kelvaro {
namespace {

constexpr float EyeHeight = 1.55f;

const ViewGroup MallViews("mall", [](const Album& album) {
  Stage stage(album);
  const MallPlan plan = MallPlan::Load();
  stage.Play(2);

  stage.Aim({-3.4f, EyeHeight, -7.6f}, {0, 4.3f, 2}, 68);
  stage.Shoot("atrium");
  stage.Aim(plan.Player.ToWorld({0, EyeHeight, 0}), plan.Player.ToWorld({0, EyeHeight + 1, 10}));
  stage.Shoot("concourse");

  for (const Handle<ShopManager>& shop : GameManager::Instance->ShopManagerList) shop->OpenDoor();
  stage.Play(1.5f);
  for (const ShopTerms& shop : plan.Shops) {
    const UnitPlan* unit = plan.UnitOf(shop);
    if (!unit) continue;
    stage.Aim(unit->Room.Place.ToWorld({1.6f, EyeHeight, 4.7f}), unit->Room.Place.ToWorld({0.1f, 2.15f, 0}), 62);
    stage.Shoot("shop-" + shop.FileName);
  }
});

}  // namespace
}  // namespace kelvaro
