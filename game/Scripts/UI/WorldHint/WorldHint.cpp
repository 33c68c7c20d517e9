/*
 * Shows a text at a point in the world, and does nothing when the player is farther than 10 units
 * away or either instance is missing.
 */
#include "game/Scripts/UI/WorldHint/WorldHint.h"

#include "game/Scripts/SaveObjectClass/Player.h"
#include "game/Scripts/UI/Pool.h"
#include "game/Scripts/UI/WorldHint/WorldHint_Item.h"

namespace kelvaro {
namespace {

constexpr float FarthestSeen = 10;

}  // namespace

void WorldHint::ShowHint(Vec3 pos, const std::string& info) {
  if (!Instance || !Player::Instance || glm::distance(Player::Instance->Position(), pos) > FarthestSeen) return;
  WorldHint_Item& hint = TakeFromPool(Instance->Items, Instance->Prefab, Instance->GetNode());
  // A pooled hint may come from another place, so position and text are set each time.
  hint.GetNode().SetPosition(pos);
  hint.LoadInfo(info);
}

}  // namespace kelvaro
