// Reaching a shelf's slot and buying from it, in whichever shop.
#include <optional>

#include "game/Scripts/Manager/GameManager.h"
#include "game/Scripts/NPC/Client/ClientFixtures.h"
#include "game/Scripts/NPC/Client/ShelfPurchase.h"
#include "game/Scripts/SaveObjectClass/Shelf.h"

namespace kelvaro {
namespace {

constexpr int BuyAgainPercent = 30;

std::optional<Animation> PoseOfPlaying(const GoodsItem* goods) {
  const auto* instrument = dynamic_cast<const GoodsItem_MusicShop*>(goods);
  return instrument ? std::optional(static_cast<Animation>(instrument->AnimationIndex)) : std::nullopt;
}

}  // namespace

/// The target slot; null when the shelf is gone, or the slot is empty or holds something other than goods.
const ShelfPoint* ClientCharacter::StockedSlot(const Shelf* shelf) const {
  if (!shelf) return nullptr;
  const ShelfPoint& slot = *shelf->ShelfPoints[TargetIndex];
  const DataObject_Item* record = GameManager::TryGetDataObject_Item(slot.ItemName);
  const bool wrongClass = record && !dynamic_cast<const GoodsItem*>(record);
  return slot.Capacity.x > 0 && !wrongClass ? &slot : nullptr;
}

Task<bool> ClientCharacter::ReachSlot(Face face) {
  const Handle<Shelf> shelf = FindTarget<Shelf>();
  if (!shelf) co_return false;

  shelf->SetInteractiveClient(this, TargetIndex);
  const Vec3 stand = shelf->GetInteractivePos(TargetIndex);
  const Node& slot = shelf->ShelfPoints[TargetIndex]->GetNode();
  const Vec3 facing = face == Face::TheSlot ? slot.Position() - stand : slot.Forward();
  const bool arrived = co_await WalkTo(stand, facing, shelf);
  co_return arrived;
}

/// Walks to the slot and makes what it finds there its `BuyItem`.
Task<bool> ClientCharacter::ChooseAtSlot(Face face) {
  const bool arrived = co_await ReachSlot(face);
  const ShelfPoint* slot = arrived ? StockedSlot(FindTarget<Shelf>()) : nullptr;
  if (slot) BuyItem = slot->ItemName;
  co_return slot != nullptr;
}

/// Leaves the target slot and pays for one unit of it, if there is one.
bool ClientCharacter::BuyFrom(Shelf* shelf) {
  if (!shelf) return false;
  shelf->SetInteractiveClient(nullptr, TargetIndex);
  if (!shelf->ShelfPoints[TargetIndex]->RemoveItem(_AnimalAnimator->HeadRoot->Position(), 1, true)) return false;
  CountPurchase(*shelf);
  return true;
}

Routine ClientCharacter::BuyAtSlot(ShelfPurchase purchase) {
  LastCoroutine = purchase.RecordedStep;
  const Handle<Shelf> shelf = FindTarget<Shelf>();
  const ShelfPoint* slot = StockedSlot(shelf);
  if (!slot) co_return SearchShop();
  const auto* goods = GameManager::Find<GoodsItem>(slot->ItemName);
  const std::optional<Animation> pose = purchase.Pose ? purchase.Pose : PoseOfPlaying(goods);
  if (!pose) co_return SearchShop();

  shelf->SetInteractiveClient(this, TargetIndex);
  if (goods && goods->*purchase.HandItem) {
    _CharacterInfo->AddHandItem(goods->*purchase.HandItem, 0);
    if (purchase.ShowsHand) _CharacterInfo->ShowHand(0);
  }
  _AnimalAnimator->SetAnimation(*pose);
  _AnimalAnimator->SetUpperBody(purchase.Arms);
  co_await Seconds(purchase.Seconds);
  _AnimalAnimator->SetAnimation(Animation::None);
  _AnimalAnimator->SetUpperBody(UpperBody::Free);
  _CharacterInfo->HideHand(0);

  if (!BuyFrom(shelf)) co_return SearchShop();
  if (SCQ.x > 0 && purchase.BuyAgain && Random::Percent(BuyAgainPercent)) co_return (this->*purchase.BuyAgain)();
  MoveOn();
}

}  // namespace kelvaro
