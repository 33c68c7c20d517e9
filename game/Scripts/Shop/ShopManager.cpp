/*
 * Saves and loads a shop's lease under keys that begin with its FileName, and takes its door away.
 * A lease found on loading removes the door at once, while OpenDoor slides it first. Both end in
 * RemoveDoor.
 */
#include "game/Scripts/Shop/ShopManager.h"

#include "engine/core/Tween.h"
#include "game/Scripts/Manager/SaveManager.h"
#include "game/Scripts/UI/Pad/PadUI.h"
#include "game/Scripts/UI/Pad/PadUI_SignedShopFrame.h"

namespace kelvaro {
namespace {

constexpr float DoorTravel = 10;
constexpr float DoorTime = 1;

}  // namespace

void ShopManager::SaveFile() const {
  SaveStore::Save(FileName + "Signed", IsSigned);
  SaveStore::Save(FileName + "HalfOtherCost", IsHalfOtherCost);
  if (SaveObjectRoot) SaveManager::SaveObjects(FileName + "SaveObject", *SaveObjectRoot);
}

void ShopManager::LoadFile() {
  const auto readLease = [&](const Json& saved) {
    // It has no door at which to sign it again.
    if (IsSigned && !saved.As<bool>()) saved.Fail("closes a shop that is open from the start");
    return saved.As<bool>();
  };
  // When the load yields nothing, the flag keeps the value it had.
  IsSigned = SaveStore::LoadWith(FileName + "Signed", readLease).value_or(IsSigned);
  if (IsSigned && Door) RemoveDoor();
  IsHalfOtherCost = SaveStore::Load(FileName + "HalfOtherCost", IsHalfOtherCost);
  if (SaveObjectRoot) SaveManager::LoadObjects(FileName + "SaveObject", *SaveObjectRoot);
}

void ShopManager::OpenDoor() {
  if (!Door) return;
  Vec3 away = Door->LocalPosition();
  // Sets the local height rather than adding to it: a door at height 3 ends at 10, or at -10 if it
  // sinks.
  away.y = Door->Name == "Mode" ? -DoorTravel : DoorTravel;
  Tweens::LocalMove(*Door, away, DoorTime).OnComplete({this, &ShopManager::RemoveDoor});
}

void ShopManager::RemoveDoor() {
  Door->SetActive(false);
  // Follows the hiding of the door, so that the area is updated with the door already gone.
  DoorGraphUpdateScene->Apply();
}

void ShopManager::Signed() {
  PadUI::Instance->_PadUI_SignedShopFrame->SetSignedShop(*this);
  PadUI::Instance->OpenPad(PadUI::Lease);
}

}  // namespace kelvaro
