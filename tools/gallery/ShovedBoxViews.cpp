// Boxes that a crowd has shoved from under what lay on them: a box that lay across another, off its middle, and a
// box that bridged two.
#include "game/Scripts/Manager/GameManager.h"
#include "game/Scripts/SaveObjectClass/PackageBox.h"
#include "game/Scripts/Shop/ShopManager.h"
#include "scenes/hands/LooseObjects.h"
#include "tools/gallery/Gallery.h"

namespace kelvaro {
namespace {

constexpr std::size_t Supermarket = 1;
constexpr float Step = 0.05f;
constexpr int Shoves = 10;

PackageBox& Lay(const Node& shop, Vec3 local, float yaw) {
  return PackageBox::Create("食用油", 1, shop.ToWorld(local), shop.Rotation() * Yaw(yaw));
}

void ShoveAlong(Stage& stage, PackageBox& box, Vec3 step) {
  for (int shove = 0; shove < Shoves; ++shove) {
    box._PathObstacle->OnShoved(step);
    stage.Play(Step);
  }
}

const ViewGroup ShovedBoxViews("boxes-shoved", [](const Album& album) {
  Stage stage(album);
  stage.Play(2);
  const Node& shop = GameManager::Instance->ShopManagerList[Supermarket]->GetNode();
  const float onTop = PackageBoxSize.y + 0.005f;
  PackageBox& under = Lay(shop, {-2.5f, 0, -3}, 0);
  Lay(shop, {-2.28f, onTop, -3}, 90);
  PackageBox& right = Lay(shop, {-0.7f, 0, -3}, 0);
  Lay(shop, {-1.3f, 0, -3}, 0);
  Lay(shop, {-1, onTop, -3}, 0);
  stage.Play(3);
  ShoveAlong(stage, under, shop.Right() * -Step);
  ShoveAlong(stage, right, shop.Right() * Step);
  stage.Play(3);
  stage.Aim(shop.ToWorld({-1.6f, 1.3f, -0.6f}), shop.ToWorld({-1.6f, 0.2f, -3}), 50);
  stage.Shoot("boxes-shoved-apart");
});

}  // namespace
}  // namespace kelvaro
