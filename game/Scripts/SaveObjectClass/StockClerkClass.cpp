/*
 * Hires, pays and dismisses the one worker of a station, whose name is all that it adds to the
 * save.
 */
#include "game/Scripts/SaveObjectClass/StockClerkClass.h"

#include "game/Scripts/Manager/GameManager.h"
#include "game/Scripts/UI/Pad/PadUI.h"
#include "game/Scripts/UI/Pad/StockClerkFrame/StockClerkFrame.h"

namespace kelvaro {

void StockClerkClass::Spawn(const std::string& name) {
  StockClerkName = name;
  const StockClerk_CharacterItem* member = GameManager::TryGetStockClerk_CharacterItem(name);
  if (!member) return;

  // The old worker goes only once the new name is found in the catalogue.
  if (_worker) _worker->Destroy();
  const Vec3 place = SpawnPoint->Position();
  _worker = Instantiate(member->Prefab, GetNode(), place, LookRotation(Flat(facingPoint->Position() - place)));
  // Nobody is paid for a post that they cannot fill.
  if (!_worker || !Employ(*_worker)) Dismissal();
}

bool StockClerkClass::Settlement(int Gold) {
  const bool paid = GameManager::Instance->TryRemoveGold(Gold, false);
  if (!paid) Dismissal();
  return paid;
}

void StockClerkClass::Dismissal() {
  // The save records StockClerkName, so without this a dismissed worker would be hired again on
  // loading.
  StockClerkName.clear();
  if (_worker) _worker->Destroy();
}

void StockClerkClass::LoadSaveData(const std::string& uiid, const std::string& info) {
  UIID = uiid;
  // The saved text is the worker's title, and hiring takes no gold, so loading costs nothing.
  Spawn(info);
}

void StockClerkClass::Signed() {
  PadUI::Instance->_StockClerkFrame->SetShopFrame(*this);
  PadUI::Instance->OpenPad(PadUI::Staff);
}

}  // namespace kelvaro
