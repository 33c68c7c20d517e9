/*
 * Keeps a slot's title, unit count and display in step. Stocking, refills and sales all change the
 * count through the one-argument AddItem, which clamps it to the display's places and shows as
 * many units.
 */
#include "game/Scripts/Interact/PlacePoint/ShelfPoint.h"

#include <algorithm>

#include "game/Scripts/Manager/GameManager.h"
#include "game/Scripts/SaveObjectClass/Shelf.h"
#include "game/Scripts/UI/Main/Message/MessageUI.h"
#include "game/Scripts/UI/WorldHint/WorldHint.h"

namespace kelvaro {
namespace {

constexpr float ClaimSeconds = 60;

}  // namespace

void ShelfPoint::OnStart() {
  Box->SetActive(false);
  _Shelf = GetNode().FindInParents<Shelf>();
}

void ShelfPoint::Update() {
  LapseClaim(StockClerkTarget, nowtime, ClaimSeconds);
}

void ShelfPoint::AddItem(const DataObject_Item& item, int Quantity) {
  if (_PointItem) _PointItem->DestroyNode();
  _PointItem = Instantiate<PlacePoint_Item>(item.Prefab, GetNode());
  ItemName = item.Title;
  // The clamp in AddItem needs the new display's size; with y still 0 no unit would be counted.
  Capacity.y = static_cast<int>(_PointItem->Items.size());
  AddItem(Quantity);
}

void ShelfPoint::AddItem(int Quantity) {
  // The sum is made in 64 bits so that it cannot overflow before the clamp: with 8 places, 3 plus
  // 10 gives 8, and 3 minus 5 gives 0.
  Capacity.x = std::clamp(TolvoCore::Saturate(std::int64_t{Capacity.x} + Quantity), 0, Capacity.y);
  if (_PointItem) _PointItem->ShowQuantityItems(Capacity.x);
}

void ShelfPoint::AddItemAll() {
  const DataObject_Item* item = GameManager::TryGetDataObject_Item(ItemName);
  if (!item) return;
  // Only the missing units are charged: at 100 gold for 12, each costs 8, so 5 missing units cost
  // 40.
  const int price = TolvoCore::Saturate(std::int64_t{item->Gold / item->Quantity} * (Capacity.y - Capacity.x));
  if (!GameManager::Instance->TryRemoveGold(price, false)) {
    return MessageUI::AddMessage(Tolvo::MessageType::Gold, "金币不足无法补货！", {}, true);
  }
  // Adding a whole display's worth may overshoot, and the clamp then stops at full.
  AddItem(Capacity.y);
}

void ShelfPoint::RemoveAllItem() {
  ItemName.clear();
  Capacity = {0, 0};
  if (_PointItem) _PointItem->DestroyNode();
}

bool ShelfPoint::RemoveItem(Vec3 pos, int Quantity, bool IsBuy) {
  if (Capacity.x <= 0) return false;
  AddItem(-Quantity);
  const DataObject_Item* item = GameManager::TryGetDataObject_Item(ItemName);
  if (_PointItem && IsBuy && item) {
    GameManager::Instance->AddGold(item->GetProfit(), false);
    WorldHint::ShowHint(pos, TolvoCore::GoldText(item->GetProfit()));
  }
  return true;
}

int ShelfPoint::NeedQuantity() const {
  // Half is rounded down: of 8 places, 4 units left ask for 4 and 5 ask for none; of 7, 4 left ask
  // for none.
  return ItemName.empty() || Capacity.x > Capacity.y / 2 ? 0 : Capacity.y - Capacity.x;
}

void ShelfPoint::ShowBox(bool BlueOrRed) {
  Box->SetActive(true);
  BoxMeshRenderer->Materials[0] = BlueOrRed ? BoxBlue : BoxRed;
}

}  // namespace kelvaro
