// Decorations that the player orders and places.
#pragma once

#include "game/catalogue/DataObject_Item.h"

namespace kelvaro {

struct DecorateItem : DataObject_Item {};

struct DecorateItem_Service : DecorateItem {};

}  // namespace kelvaro
