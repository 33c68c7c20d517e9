// A kind of customer.
#pragma once

#include "engine/core/Templates.h"
#include "engine/data/CatalogueLibrary.h"
#include "engine/data/Localization.h"

namespace kelvaro {

struct CharacterItem : CatalogueObject {
  LocalizedText ItemName;
  LocalizedText ItemDescription;
  /// Shown in the customer list until the kind is discovered.
  Sprite LockSprite;
  /// The spending class.
  int SOC = 0;
  /// The range from which a new customer's purchase quota is drawn.
  Vec2i SCQ{0};
  Template Prefab;
};

}  // namespace kelvaro
