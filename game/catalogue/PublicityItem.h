// A publicity campaign.
#pragma once

#include "engine/data/CatalogueLibrary.h"
#include "engine/data/Localization.h"

namespace kelvaro {

struct PublicityItem : CatalogueObject {
  LocalizedText ItemName;
  LocalizedText ItemDescription;
  /// Its strength.
  int Publicity = 0;
  int Gold = 0;
  /// How many watched advertisements start it in place of the gold.
  int AD = 0;
};

}  // namespace kelvaro
