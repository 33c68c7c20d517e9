// Dresses a shop for its picture. `turn` counts on, so that goods and animals vary.
#pragma once

#include "engine/core/Node.h"

namespace kelvaro {

/// An animal that holds `pose` at a point.
void AddUser(const Node& point, int pose, std::size_t& turn);
/// Stocks a shelf, sets a machine going, or seats somebody.
void PutToUse(Node& facility, std::size_t& turn);

}  // namespace kelvaro
