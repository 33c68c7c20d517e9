// One line of the cart, and the row that shows and edits it.
#pragma once

#include "engine/ui/Widgets.h"
#include "game/catalogue/DataObject_Item.h"

namespace kelvaro {

namespace Tolvo {

struct ShoppingCartItem {
  const DataObject_Item* Item = nullptr;
  /// The number of boxes; at least 1.
  int ItemIndex = 1;

  std::int64_t Cost() const { return std::int64_t{ItemIndex} * Item->Gold; }
};

}  // namespace Tolvo

class ShopFrame_ShoppingCartItem : public Component {
 public:
  Handle<Image> Icon;
  Handle<Label> Name_Text;
  Handle<Label> Cost_Text;
  Handle<Label> AllCost_Text;
  Handle<Label> Index_Text;
  Handle<Button> SubButton;
  Handle<Button> AddButton;
  Handle<Button> RemoveButton;
  LocalizedText UnitPriceLocalized;
  LocalizedText TotalLocalized;
  /// The place of its line in the cart.
  int Index = 0;

  void LoadInfo(int index);
  void Add();
  /// Taking away the last unit removes the line.
  void Sub();
  void Remove();

 private:
  void OnStart() override;
  Tolvo::ShoppingCartItem& Line() const;
  void ChangeUnits(int change);
};

}  // namespace kelvaro
