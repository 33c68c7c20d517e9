// Makes the shelf display, the hand item and the packed form of goods out of their models.
#pragma once

#include "game/catalogue/Goods/GoodsItem.h"
#include "scenes/catalogue/RecordFields.h"

namespace kelvaro {

/// Reads the fields that say how `goods` look, and sets their icon and templates.
/// `slots` gives the size of each kind of shelf slot.
void RegisterGoodsTemplates(GoodsItem& goods, RecordFields& fields, const Json& slots);

}  // namespace kelvaro
