// Anything that the order app sells.
#pragma once

#include <string>

#include "engine/core/Templates.h"
#include "engine/data/CatalogueLibrary.h"
#include "engine/data/Localization.h"

namespace kelvaro {

struct DataObject_Item : CatalogueObject {
  static constexpr int NoShop = -1;
  static constexpr int SortGroups = 10;

  LocalizedText ItemName;
  LocalizedText ItemDescription;
  /// The shop to whose door the courier brings the box, or `NoShop`.
  int ShopIndex = NoShop;
  /// The group in which the order app shows it, below `SortGroups`.
  int SortItem = 0;
  /// The price of one box.
  int Gold = 0;
  /// The units in one box; at least 1.
  int Quantity = 1;
  /// For goods, the display on a stocked shelf point; otherwise the object that is placed.
  Template Prefab;
  /// The tool that the player holds after opening a box of this.
  Template HandItemPlacePrefab;

  virtual std::string GetName() const { return ItemName.Get(); }
  virtual std::string GetDes() const { return ItemDescription.Get(); }
  /// What a customer pays for one unit.
  virtual int GetProfit() const { return 0; }
};

}  // namespace kelvaro
