// A staff member who can be hired: a stock clerk or the cleaner.
#pragma once

#include "engine/core/Templates.h"
#include "engine/data/CatalogueLibrary.h"
#include "engine/data/Localization.h"

namespace kelvaro {

struct StockClerk_CharacterItem : CatalogueObject {
  LocalizedText ItemName;
  LocalizedText ItemDescription;
  /// The wage for one day.
  int Gold = 0;
  Template Prefab;
};

}  // namespace kelvaro
