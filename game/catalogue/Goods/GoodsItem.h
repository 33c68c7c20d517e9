// Goods sold by the unit from shelves or served as meals, with one class for each tab of the order app.
#pragma once

#include <vector>

#include "game/catalogue/Facility/FacilityItem.h"

namespace kelvaro {

struct GoodsItem : DataObject_Item {
  /// The gain on one unit, on top of its share of the box's price.
  int Profit = 0;
  /// One unit as a customer holds it, or as it stands on a dining table.
  Template GoodsHandItem;
  /// One unit wrapped up to be taken away.
  Template PackHandItem;
  /// The kind of shelf slot that takes these goods.
  std::string PlaceName;
  /// The facilities that the description names as needed.
  std::vector<const FacilityItem*> DesNeedItem;

  /// The name with the units in a box: "可乐*12".
  std::string GetName() const override;
  /// The description, with {0} as `Profit` and {1} as the names of the facilities needed.
  std::string GetDes() const override;
  int GetProfit() const override { return Profit + Gold / Quantity; }
};

struct GoodsItem_Supermarket : GoodsItem {};
struct GoodsItem_Fastfood : GoodsItem {};
struct GoodsItem_Dessert : GoodsItem {};
struct GoodsItem_ClothingShop : GoodsItem {};
struct GoodsItem_DollShop : GoodsItem {};
struct GoodsItem_JewelryStore : GoodsItem {};
struct GoodsItem_FurnitureCity : GoodsItem {};

struct GoodsItem_MusicShop : GoodsItem {
  /// The "Animation_int" of a customer who tries the instrument.
  int AnimationIndex = 0;
};

}  // namespace kelvaro
