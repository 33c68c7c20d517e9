// The clothing shop: a garment is put on in a changing room, for a fee, or taken away when no room is free.
#include "game/Scripts/NPC/Client/ClientFixtures.h"
#include "game/Scripts/NPC/Client/ShelfPurchase.h"
#include "game/Scripts/SaveObjectClass/LockerRoom.h"
#include "game/Scripts/SaveObjectClass/Shelf.h"
#include "game/catalogue/Character/CharacterItem.h"

namespace kelvaro {
namespace {

// Runs a visit from the shelf to the changing room. The customer chooses a garment at its slot,
// and SearchLockerRoom then either books a room or falls back to buying at the shelf. With a room,
// the garment is bought before the walk and the room's fee is paid after changing, so the purchase
// is counted once. The steps hand over through TargetUIID, TargetIndex and BuyItem.
constexpr float ChangingSeconds = 5;
/// On top of the spending class: from x up to but not including y.
constexpr Vec2i RoomFee{1, 3};

}  // namespace

void ClientCharacter::ClothingShop() {
  Enter<Shelf>("GoClothingShop_Shelf");
}

Routine ClientCharacter::GoClothingShop_Shelf() {
  LastCoroutine = "GoClothingShop_Shelf";
  const bool chosen = co_await ChooseAtSlot(Face::AlongTheSlot);
  if (!chosen) co_return SearchShop();
  SearchLockerRoom();
}

void ClientCharacter::SearchLockerRoom() {
  const auto room = BookFirst(Fixtures<LockerRoom>());
  if (!room) return Start(ConsumedClothingShop_Shelf());
  // Must come before HeadFor: the target is still the shelf here, and BuyFrom uses TargetIndex as
  // the shelf's slot.
  BuyFrom(FindTarget<Shelf>());
  HeadFor(*room);
  Start(GoClothingShop_LockerRoom());
}

Routine ClientCharacter::GoClothingShop_LockerRoom() {
  LastCoroutine = "GoClothingShop_LockerRoom";
  const Handle<LockerRoom> room = FindTarget<LockerRoom>();
  if (!room) co_return SearchShop();

  // Set here and again in the waiting step, because a loaded customer can start directly at either
  // one.
  room->_ClientCharacter = this;
  const bool arrived = co_await CarryTo(room->InteractivePoint->Position(), Vec3(0), room);
  if (!arrived) co_return SearchShop();
  Start(WaitClothingShop_LockerRoom());
}

Routine ClientCharacter::WaitClothingShop_LockerRoom() {
  LastCoroutine = "WaitClothingShop_LockerRoom";
  const Handle<LockerRoom> room = FindTarget<LockerRoom>();
  if (!room) co_return Start(ComeBack());

  room->_ClientCharacter = this;
  _CharacterInfo->HideHand(0);
  room->Close();
  const bool changed = co_await Linger(ChangingSeconds, room);
  // Linger fails only when the room is gone, so there is no door to open and no occupant to clear.
  if (!changed) co_return SearchShop();

  _CharacterInfo->RandomMaterial();
  room->Open();
  room->_ClientCharacter = nullptr;
  // A customer of spending class 2 pays 3 or 4.
  PayFee(_CharacterItem->SOC + Random::Range(RoomFee.x, RoomFee.y));
  MoveOn();
}

Routine ClientCharacter::ConsumedClothingShop_Shelf() {
  return BuyAtSlot({.RecordedStep = "ConsumedClothingShop_Shelf",
                    .Pose = Animation::None,
                    .Arms = UpperBody::Carrying,
                    .ShowsHand = true});
}

}  // namespace kelvaro
