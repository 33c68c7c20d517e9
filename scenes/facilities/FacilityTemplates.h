// The templates of everything that stands in a shop, read from the content's `facilities` folder.
#pragma once

#include <memory>
#include <string_view>

#include "engine/data/CatalogueLibrary.h"
#include "engine/graphics/Model.h"
#include "game/catalogue/DataObject_Item.h"

namespace kelvaro {

/// What the placing tool needs to know of a facility before there is one.
struct FacilityShape {
  const Model* Body = nullptr;
  /// In the facility's own space: its solid part and the floor that its users stand on.
  Bounds Footprint;
  /// The shop on whose floor it may stand: the one that it is ordered for, by its catalogue record's `ShopIndex`. So
  /// benches and cash machines stand on the service area's floors: the concourse and the terrace.
  /// `DataObject_Item::NoShop`, for any leased shop's floor, for bins and decorations and for what is not sold.
  int FloorShopIndex = DataObject_Item::NoShop;
};

/// Registers "Prefabs/Facility/<Title>" for every record. The texts and the models must be loaded first.
/// Throws `DataError`, naming the file and the record.
void RegisterFacilityTemplates(const std::shared_ptr<const CatalogueLibrary>& catalogue);

/// Null for a title that is no facility or decoration.
const FacilityShape* FindFacilityShape(std::string_view title);

}  // namespace kelvaro
