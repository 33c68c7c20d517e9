// The mall and each of its shops, once the store is doing well, and its busiest way in.
#include <span>

#include "game/Scripts/Manager/ClientManager.h"
#include "game/Scripts/NPC/Client/ClientCharacter.h"
#include "game/Scripts/Shop/ShopManager.h"
#include "scenes/mall/MallPlan.h"
#include "tests/support/store/BoxesAtTheGardenMouth.h"
#include "tests/support/store/FullStore.h"
#include "tools/gallery/Gallery.h"

namespace kelvaro {
namespace {

constexpr float EyeHeight = 1.55f;
constexpr float LoadingSeconds = 2;
constexpr int MostGlances = 120;
const Vec3 BeforeShop{0, 0, 4.6f};
/// Closer than this to the camera, a customer's head fills a corner of the picture.
constexpr float NearCamera = 1.8f;

/// Several customers are well inside the shop at `front`, and nobody stands before the camera.
bool LooksBusy(const Spot& front, const ShopTerms& shop) {
  int inside = 0;
  for (const auto& customer : ClientManager::Instance->ClientCharacters) {
    if (glm::distance(customer->Position(), front.ToWorld(BeforeShop - WorldForward)) < 1.2f) return false;
    const bool visiting = customer->TargetShop && customer->TargetShop->FileName == shop.FileName;
    inside += visiting && glm::distance(customer->Position(), front.ToWorld({0, 0, -4.5f})) < 3.5f;
  }
  return inside >= 2;
}

/// Sends away whoever stands right under the camera at `eye`.
void ClearBefore(Vec3 eye) {
  for (const auto& customer : ClientManager::Instance->ClientCharacters) {
    if (glm::distance(Flat(customer->Position()), Flat(eye)) < NearCamera) customer->SetActive(false);
  }
}

const ViewGroup MallViews("mall", [](const Album& album) {
  Stage stage(album, {.Save = FullStore::SaveFile()});
  const MallPlan plan = MallPlan::Load();
  const auto look = [&](Vec3 standing, float pitch, float heading) {
    const Vec3 eye = standing + WorldUp * EyeHeight;
    ClearBefore(eye);
    stage.Aim(eye, eye + Euler({pitch, heading, 0}) * WorldForward);
  };
  stage.Play(LoadingSeconds);
  look({0, 0, -9.5f}, -14, 0);
  stage.Shoot("atrium");
  look(plan.Player.At, plan.PlayerPitch, plan.Player.Heading);
  stage.Shoot("concourse");

  for (const ShopTerms& shop : std::span(plan.Shops).subspan(1)) {
    const Spot& front = plan.UnitOf(shop)->Room.Place;
    FullStore::Tend();
    for (int glance = 0; glance < MostGlances && !LooksBusy(front, shop); ++glance) stage.Play(0.5f);
    look(front.ToWorld(BeforeShop), -6, front.Heading + 180);
    stage.Shoot("shop-" + shop.FileName);
    look(front.ToWorld({0, 0.6f, -0.3f}), 16, front.Heading + 180);
    stage.Shoot("inside-" + shop.FileName);
  }
});

// Where a crowd that comes off the garden escalator must get by boxes that it has shoved against each other.
const ViewGroup BoxViews("boxes", [](const Album& album) {
  constexpr float CrowdSeconds = 60;
  if (!album.Wants("boxes-at-garden-mouth")) return;
  Stage stage(album, {.Save = FullStore::SaveFile()});
  stage.Play(LoadingSeconds);
  DropBoxesAtTheGardenMouth();
  stage.Play(CrowdSeconds);
  const Vec3 eye{1.8f, 3.6f, -7.6f};
  ClearBefore(eye);
  stage.Aim(eye, {0, 0, -3}, 50);
  stage.Shoot("boxes-at-garden-mouth");
});

}  // namespace
}  // namespace kelvaro
