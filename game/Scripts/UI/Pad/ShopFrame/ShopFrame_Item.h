// One entry of the order app's catalogue.
#pragma once

#include "game/Scripts/UI/Pad/OfferFrame.h"
#include "game/catalogue/DataObject_Item.h"

namespace kelvaro {

class ShopFrame_Item : public OfferEntry {
 public:
  Handle<Node> New;
  /// The badge with this item's units in the cart.
  Handle<Label> ShoppingCartIndexText;
  Handle<Node> ShoppingCartIndexBackground;
  const DataObject_Item* _Item = nullptr;

  /// An item is new only the first time that it is shown.
  void LoadInfo(const DataObject_Item& item);
  void RefreshIndex() const;
  void OnClick() override;
  void OnDes() override;
};

}  // namespace kelvaro
