// The order app's cart: filling it, its own view, and buying it.
#include <algorithm>

#include "game/Scripts/Manager/AudioManager.h"
#include "game/Scripts/Manager/ExpressageManager.h"
#include "game/Scripts/Manager/GameManager.h"
#include "game/Scripts/UI/Pad/PadUI.h"
#include "game/Scripts/UI/Pad/ShopFrame/ShopFrame.h"
#include "game/Scripts/UI/Pool.h"

namespace kelvaro {

namespace {

using Tolvo::ShoppingCartItem;

constexpr float PunchSize = 0.2f;
constexpr float PunchTime = 0.25f;
constexpr int PunchVibrato = 4;

}  // namespace

// Counts the unit at once, while the badge on the cart icon waits until the box lands and calls
// RefreshShoppingCart.
void ShopFrame::AddItem(const DataObject_Item& Title, const RectTransform& AddItemTarget) {
  // Lines are matched by the item's address, so adding an item again raises its count and there is
  // one line for each item.
  const auto line = std::ranges::find(ShoppingCartItemList, &Title, &ShoppingCartItem::Item);
  if (line == ShoppingCartItemList.end()) {
    ShoppingCartItemList.push_back({&Title, 1});
  } else {
    ++line->ItemIndex;
  }
  ShopFrame_AddBox& box = TakeFromPool(ShopFrameAddBoxes, ShopFrame_AddBoxPrefab, GetNode());
  // PlaceAt has to come before Move, which takes the box's current position as the start of its
  // hop.
  box.PlaceAt(AddItemTarget);
  box.Move(*ShoppingCartIcon);
}

int ShopFrame::UnitsInCart(const DataObject_Item* item) const {
  const auto line = std::ranges::find(ShoppingCartItemList, item, &ShoppingCartItem::Item);
  return line == ShoppingCartItemList.end() ? 0 : line->ItemIndex;
}

void ShopFrame::RefreshShoppingCart() {
  std::int64_t units = 0;
  for (const ShoppingCartItem& line : ShoppingCartItemList) units += line.ItemIndex;
  ShoppingCartIndexText->Text = std::to_string(units);
  ShoppingCartIndexBackground->SetActive(units > 0);
  PunchCartIcon();
}

void ShopFrame::PunchCartIcon() {
  Node& icon = ShoppingCartIcon->GetNode();
  icon.SetLocalScale(1);
  // Items added quickly can cut a punch short. The scale is reset and the old tween stopped, so
  // that the icon does not keep a size from the middle of a punch.
  ShoppingCartIconTween.Kill();
  ShoppingCartIconTween = Tweens::PunchScale(icon, Vec3(PunchSize), PunchTime, PunchVibrato);
}

// A row that changed its own units has reloaded itself and passes false, which spares the rebuild.
// Opening the cart, removing a line and buying pass true, because the set of lines or their places
// may differ.
void ShopFrame::RefreshShoppingCartInfo(bool RefreshItem) {
  ShowCartTotals();
  PunchCartIcon();
  if (!RefreshItem) return;

  HidePool(ShopFrame_ShoppingCartItems);
  Node& list = ShoppingCartScrollRect->Content->GetNode();
  for (int index = 0; TolvoCore::HasIndex(ShoppingCartItemList, index); ++index) {
    TakeFromPool(ShopFrame_ShoppingCartItems, ShopFrame_ShoppingCartItemPrefab, list).LoadInfo(index);
  }
}

void ShopFrame::OnGoldChange(OnGoldChangeEvent /*event*/) {
  // Takings keep coming in while the cart is open; its balance is the one in the corner.
  if (ShoppingCartContentCanvasGroup->ActiveSelf()) ShowCartTotals();
}

void ShopFrame::ShowCartTotals() {
  const int gold = GameManager::Instance->Gold;
  // Costs are summed in 64 bits, so a large cart does not overflow an int before it is compared
  // with the gold.
  std::int64_t total = 0;
  for (const ShoppingCartItem& line : ShoppingCartItemList) total += line.Cost();
  ShoppingCartAllCostText->Text = TolvoCore::GoldText(TolvoCore::Saturate(total));
  ShoppingCartGoldText->Text = TolvoCore::GoldText(gold);
  ShoppingCartResidueGoldText->Text = TolvoCore::GoldText(TolvoCore::Saturate(gold - total));

  // With 500 gold and a total of 800 the rest reads -300, the buy button is hidden, and the notice
  // and the advertisement button appear. A total of 0 hides all three.
  const bool tooDear = total > 0 && gold < total;
  ShoppingCartBuyAllButton->SetActive(total > 0 && !tooDear);
  ShoppingCartNoBuyText->SetActive(tooDear);
  ShoppingCartAdGoldButton->SetActive(tooDear);
  ShoppingCartEmptyText->SetActive(ShoppingCartItemList.empty());
}

void ShopFrame::OpenShoppingCart() {
  PlayClick();
  Start(OpenShoppingCartIEnumerator());
}

void ShopFrame::ReturnShoppingCart() {
  PlayClick();
  Start(ReturnShoppingCartIEnumerator());
}

Routine ShopFrame::OpenShoppingCartIEnumerator() {
  PadUI::Instance->Lock();
  HideTitle();
  Content->SetActive(false);
  // The rows are rebuilt before the view fades in, so lines from an earlier visit are not seen.
  RefreshShoppingCartInfo(true);
  ShopNameText->Text = ShopFrame_ShoppingCartLocalized.Get();
  ShopIcon->Picture = ShoppingCartIconSprite;
  _StarLevel->SetStar(0);
  co_await PopIn(ShoppingCartContentCanvasGroup, 1);
  co_await DropTitle();
  PadUI::Instance->OpenPadEnd();
}

Routine ShopFrame::ReturnShoppingCartIEnumerator() {
  PadUI::Instance->Lock();
  HideTitle();
  ShowShopTitle();
  RefreshShoppingCart();
  // Units may have been changed inside the cart, so the badge of each catalogue entry is read
  // again before the catalogue returns.
  for (const auto& entry : ShopFrameItems) entry->RefreshIndex();
  co_await PopOut(ShoppingCartContentCanvasGroup, QuickTime);
  Content->SetActive(true);
  co_await DropTitle();
  PadUI::Instance->OpenPadEnd();
}

void ShopFrame::BuyAll() {
  // The list is swapped for an empty one first, so the refresh below shows an empty cart. Each
  // unit is paid for and then ordered by itself; a refused payment ends its own line and the loop
  // goes on with the next.
  for (const auto& [item, units] : std::exchange(ShoppingCartItemList, {})) {
    for (int unit = 0; unit < units && GameManager::Instance->TryRemoveGold(item->Gold, false); ++unit) {
      ExpressageManager::Instance->Order(*item);
    }
  }
  RefreshShoppingCartInfo(true);
  AudioManager::Instance->PlayOneShot("BuyItem");
}

}  // namespace kelvaro
