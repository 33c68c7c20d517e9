// What the player sees after walking on into a shop's wall, a closed shop's fence and a drape in a doorway.
#include <fmt/format.h>

#include "game/Scripts/Manager/GameManager.h"
#include "game/Scripts/Shop/ShopManager.h"
#include "tests/support/store/PlayerBot.h"
#include "tools/gallery/Gallery.h"

namespace kelvaro {
namespace {

constexpr std::size_t Clothing = 3;
constexpr std::size_t Fastfood = 5;
constexpr float StartUpSeconds = 2;
constexpr float DoorSeconds = 1.2f;
constexpr float PushSeconds = 1.5f;
constexpr float EyeHeight = 1.55f;

void Require(bool done, const char* what) {
  if (!done) throw std::runtime_error(fmt::format("the player could not {}", what));
}

/// From `standing`, in the space of `frame`, looks at `target` at eye height and walks on into it.
void WalkInto(PlayerBot& bot, const Node& frame, Vec3 standing, Vec3 target) {
  Require(bot.WalkTo(frame.ToWorld(standing)), "walk up");
  Require(bot.LookAt(frame.ToWorld(target + WorldUp * EyeHeight)), "turn");
  Require(bot.Push({0, 1}, PushSeconds), "walk on");
}

const ViewGroup WallViews("camera", [](const Album& album) {
  Stage stage(album);
  stage.Play(StartUpSeconds);
  PlayerBot bot;

  ShopManager& fastfood = *GameManager::Instance->ShopManagerList.at(Fastfood);
  fastfood.IsSigned = true;
  fastfood.OpenDoor();
  stage.Play(DoorSeconds);
  WalkInto(bot, fastfood.GetNode(), {1, 0, -8}, {1.5f, 0, -10});
  stage.Shoot("camera-at-wall");

  const ShopManager& terrace = *GameManager::Instance->OtherShopManagerList.at(0);
  // The bars come only to the waist, so the player looks down at them once there.
  WalkInto(bot, terrace.GetNode(), terrace.DoorRoot->LocalPosition() + WorldForward, {0.5f, 0, -1});
  Require(bot.LookAt(terrace.GetNode().ToWorld({0.2f, 0.8f, -0.2f})), "look down at the fence");
  stage.Shoot("camera-at-fence");

  // The drapes in the clothing shop's doorway hang where the player walks.
  ShopManager& clothing = *GameManager::Instance->ShopManagerList.at(Clothing);
  clothing.IsSigned = true;
  clothing.OpenDoor();
  stage.Play(DoorSeconds);
  WalkInto(bot, clothing.GetNode(), {2.4f, 0, -1.4f}, {3.75f, -0.25f, -0.05f});
  stage.Shoot("camera-at-drape");
});

}  // namespace
}  // namespace kelvaro
