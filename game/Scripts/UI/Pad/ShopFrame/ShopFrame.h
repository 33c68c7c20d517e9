// The order app of one shop: its catalogue, and the cart from which parcels are bought.
#pragma once

#include "game/Scripts/Events/GameEvents.h"
#include "game/Scripts/Shop/ShopManager.h"
#include "game/Scripts/UI/Pad/OfferFrame.h"
#include "game/Scripts/UI/Pad/ShopFrame/ShopFrame_AddBox.h"
#include "game/Scripts/UI/Pad/ShopFrame/ShopFrame_Item.h"
#include "game/Scripts/UI/Pad/ShopFrame/ShopFrame_ShoppingCartItem.h"
#include "game/Scripts/UI/Pad/ShopFrame/ShopFrame_Type.h"
#include "game/Scripts/UI/Pad/StarLevel.h"

namespace kelvaro {

class ShopFrame : public OfferFrame {
 public:
  Handle<StarLevel> _StarLevel;
  Handle<Label> ShopNameText;
  Handle<Image> ShopIcon;

  Handle<ScrollView> ShopScrollRect;
  std::vector<Handle<ShopFrame_Type>> ShopFrameTypes;
  Template ShopFrame_AddBoxPrefab;
  std::vector<Handle<ShopFrame_Item>> ShopFrameItems;
  std::vector<Handle<ShopFrame_AddBox>> ShopFrameAddBoxes;
  /// The records of the selected tab, as they are listed.
  std::vector<const DataObject_Item*> DataObject_Items;

  Handle<Button> ShoppingCartButton;
  Handle<RectTransform> ShoppingCartIcon;
  Tween ShoppingCartIconTween;
  /// The badge with the number of units in the cart.
  Handle<Label> ShoppingCartIndexText;
  Handle<Node> ShoppingCartIndexBackground;
  /// In the order in which the lines were first added.
  std::vector<Tolvo::ShoppingCartItem> ShoppingCartItemList;

  /// The cart view, and what the title shows meanwhile.
  Handle<CanvasGroup> ShoppingCartContentCanvasGroup;
  Sprite ShoppingCartIconSprite;
  LocalizedText ShopFrame_ShoppingCartLocalized;
  Handle<ScrollView> ShoppingCartScrollRect;
  Template ShopFrame_ShoppingCartItemPrefab;
  std::vector<Handle<ShopFrame_ShoppingCartItem>> ShopFrame_ShoppingCartItems;
  Handle<Label> ShoppingCartAllCostText;
  Handle<Label> ShoppingCartGoldText;
  Handle<Label> ShoppingCartResidueGoldText;
  Handle<Button> ShoppingCartBuyAllButton;
  Handle<Button> ShoppingCartAdGoldButton;
  Handle<Button> ShoppingCartReturnButton;
  Handle<Node> ShoppingCartNoBuyText;
  Handle<Node> ShoppingCartEmptyText;

  Handle<ShopManager> _ShopManager;

  /// Empties the cart, too.
  void SetShopFrame(ShopManager& shopManager);
  void SelectType(int TypeIndex);
  void ShowDes(const DataObject_Item& obj) { Describe(obj.Icon, obj.GetName(), obj.GetDes()); }

  /// One more unit. The badge counts it when the box that flies from `AddItemTarget` lands.
  void AddItem(const DataObject_Item& Title, const RectTransform& AddItemTarget);
  int UnitsInCart(const DataObject_Item* item) const;
  /// The badge on the cart icon.
  void RefreshShoppingCart();
  /// The cart view's totals and buttons, and with `RefreshItem` its lines.
  void RefreshShoppingCartInfo(bool RefreshItem);
  void OpenShoppingCart();
  void ReturnShoppingCart();
  /// Each unit is paid for by itself and becomes one parcel.
  void BuyAll();

 private:
  void OnStart() override;
  void Prepare() override;

  void ShowShopTitle() const;
  void OnGoldChange(OnGoldChangeEvent event);
  /// The balance, the total, what would remain, and whether it can be bought.
  void ShowCartTotals();
  void PunchCartIcon();
  Routine OpenShoppingCartIEnumerator();
  Routine ReturnShoppingCartIEnumerator();
};

}  // namespace kelvaro
