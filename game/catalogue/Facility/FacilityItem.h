// Facilities that the player orders and places, with one class for each tab of the order app.
#pragma once

#include "game/catalogue/DataObject_Item.h"

namespace kelvaro {

struct FacilityItem : DataObject_Item {};

struct FacilityItem_Supermarket : FacilityItem {};
struct FacilityItem_Fastfood : FacilityItem {};
struct FacilityItem_Dessert : FacilityItem {};
struct FacilityItem_ClothingShop : FacilityItem {};
struct FacilityItem_DollShop : FacilityItem {};
struct FacilityItem_JewelryStore : FacilityItem {};
struct FacilityItem_FurnitureCity : FacilityItem {};
struct FacilityItem_MusicShop : FacilityItem {};
struct FacilityItem_Service : FacilityItem {};

struct FacilityItem_GameRoom : FacilityItem {
  /// One play earns from x up to, but not including, y.
  Vec2i Profit{0};

  /// The description, with {0} and {1} as the two ends of `Profit`.
  std::string GetDes() const override {
    return FillText(ItemDescription.Get(), {std::to_string(Profit.x), std::to_string(Profit.y)});
  }
};

}  // namespace kelvaro
