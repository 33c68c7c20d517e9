/*
 * Runs what held boxes have in common: it looks up the item by the box's name, follows the janitor
 * cart under the ray, and ends by putting the box down or throwing it away. The cart stored by
 * Follow decides which buttons show, while the throw casts a fresh ray.
 */
#include "game/Scripts/Interact/BoxTool.h"

#include "game/Scripts/Manager/GameManager.h"
#include "game/Scripts/Manager/UIManager.h"
#include "game/platform/Leaderboards.h"

namespace kelvaro {

void BoxTool::OnInit(InteractPlayer& player) {
  HandTool::OnInit(player);
  _Item = GameManager::TryGetDataObject_Item(player.TargetPackageBox->PackageName);
}

void BoxTool::Follow(const Aim& aim) {
  JanitorCart* cart = Aimed<JanitorCart>(aim);
  // A ray that stays on the same cart changes nothing, so the cart's events and the buttons are
  // not repeated every frame.
  if (cart == _JanitorCart) return;
  if (_JanitorCart) _JanitorCart->OnCancelInteract();
  _JanitorCart = cart;
  if (cart) cart->OnInteract();
  ShowButtons();
}

void BoxTool::ShowButtons() {
  if (!_JanitorCart) return HandTool::ShowButtons();
  ContextButtons().ShowInteract(RemovePackageBoxSprite, InteractSprite_2, InteractSprite_3, RemovePackageBoxEvent,
                                InteractEvent_2, InteractEvent_3);
}

void BoxTool::UseUnit(std::string_view sound) {
  // The last unit makes RemoveQuantity call OnRemoveHand on this very tool, so no member is used
  // after it.
  _InteractPlayer->RemoveQuantity(1);
  AudioManager::Instance->PlayOneShot(sound);
}

void BoxTool::PutDown() {
  _InteractPlayer->ClosePackageBox();
  OnRemoveHand();
}

void BoxTool::RemovePackageBox() {
  if (!Aimed<JanitorCart>(CastRay())) return;
  // The refund reads the units left through TargetPackageBox, which RemovePackageBox clears, so it
  // has to come first.
  RewardThrow();
  _InteractPlayer->RemovePackageBox();
  OnRemoveHand();
  AudioManager::Instance->PlayOneShot("Throw");
}

void BoxTool::RewardThrow() {
  // The unit price is rounded down before it is multiplied: 100 gold for 12 units is 8 each, so 5
  // units left are worth 40 and refund 20.
  if (_Item) RefundHalfOf(std::int64_t{UnitsLeft()} * (_Item->Gold / _Item->Quantity));
}

void BoxTool::RefundHalfOf(std::int64_t value) {
  GameManager::Instance->AddGold(TolvoCore::Saturate(value / 2), true);
}

void BoxTool::SubmitPlayerScores() {
  SubmitScore(Leaderboard::PackageBoxes, 1);
}

}  // namespace kelvaro
