// Dresses a shop for its picture. `turn` counts on, so that goods and animals vary.
#pragma once

#include "engine/core/Node.h"

namespace kelvaro {

/// An animal that holds `pose` at a point.
void AddUser(const Node& point, int pose, std::size_t& turn);
/// Stocks a shelf, sets a machine going, or seats somebody, with the goods of shop `shop` on the table.
void PutToUse(Node& facility, int shop, std::size_t& turn);

}  // namespace kelvaro
