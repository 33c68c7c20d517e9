/*
 * Fills the order app for one shop. PadUI calls SetShopFrame before showing the frame; it stores
 * the shop, empties the cart, labels the tabs and selects the first. SelectType then turns the
 * tab's record kind into a sorted list and lays it out in pooled entries.
 */
#include "game/Scripts/UI/Pad/ShopFrame/ShopFrame.h"

#include <algorithm>

#include "game/Scripts/Manager/GameManager.h"
#include "game/Scripts/UI/Pool.h"

namespace kelvaro {

namespace {

/// What is new comes first, by price; the rest by group and then by price. Only the new need no group.
std::vector<const DataObject_Item*> InListOrder(std::vector<const DataObject_Item*> records) {
  constexpr int NewGroup = -1;
  const auto isNew = [](const DataObject_Item* item) {
    return std::ranges::count(GameManager::Instance->NewItem, item->Title) > 0;
  };
  // A new record stays even when its SortItem is out of range; the others are then dropped.
  std::erase_if(records, [&](const DataObject_Item* item) {
    return !isNew(item) && (item->SortItem < 0 || item->SortItem >= DataObject_Item::SortGroups);
  });
  // A new record at 80 sorts as (-1, 80), ahead of a group 0 record at 5, which sorts as (0, 5).
  std::ranges::stable_sort(records, {}, [&](const DataObject_Item* item) {
    return std::pair(isNew(item) ? NewGroup : item->SortItem, item->Gold);
  });
  return records;
}

}  // namespace

void ShopFrame::OnStart() {
  OfferFrame::OnStart();
  ShoppingCartButton->OnClick.Add(this, &ShopFrame::OpenShoppingCart);
  ShoppingCartReturnButton->OnClick.Add(this, &ShopFrame::ReturnShoppingCart);
  ShoppingCartBuyAllButton->OnClick.Add(this, &ShopFrame::BuyAll);
  EventRelay::Bind(this, &ShopFrame::OnGoldChange);
}

void ShopFrame::Prepare() {
  ShoppingCartContentCanvasGroup->SetActive(false);
  OfferFrame::Prepare();
}

void ShopFrame::SetShopFrame(ShopManager& shopManager) {
  _ShopManager = shopManager;
  ShowShopTitle();
  ShoppingCartItemList.clear();
  RefreshShoppingCart();

  // SelectType returns before listing when the shop has no item types, so the last shop's entries
  // are hidden here.
  HidePool(ShopFrameItems);
  for (std::size_t i = 0; i < ShopFrameTypes.size(); ++i) {
    // With five tabs and three types the last two tabs are hidden; types beyond the tabs get none.
    const bool used = i < shopManager.ItemTypes.size();
    ShopFrameTypes[i]->SetActive(used);
    if (used) ShopFrameTypes[i]->LoadInfo(shopManager.ItemTypes[i]);
  }
  SelectType(0);
}

void ShopFrame::SelectType(int TypeIndex) {
  for (const auto& tab : ShopFrameTypes) tab->OnSelect(TypeIndex);
  ShopScrollRect->SetVerticalPosition(1);
  DataObject_Items.clear();
  if (!TolvoCore::HasIndex(_ShopManager->ItemTypes, TypeIndex)) return;

  const std::string& kind = _ShopManager->ItemTypes[TypeIndex].ItemTypeScript;
  DataObject_Items = InListOrder(GameManager::Instance->data->OfKind<DataObject_Item>(kind));
  ListInPool(ShopFrameItems, ShopFrame_ItemPrefab, ShopScrollRect->Content->GetNode(), DataObject_Items);
}

void ShopFrame::ShowShopTitle() const {
  ShopNameText->Text = _ShopManager->ShopNameLocalized.Get();
  ShopIcon->Picture = _ShopManager->ShopIcon;
  _StarLevel->SetStar(_ShopManager->SOC + 1);
}

}  // namespace kelvaro
