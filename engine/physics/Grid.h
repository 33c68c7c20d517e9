// A grid of square cells in its node's space.
#pragma once

#include "engine/core/Node.h"

namespace kelvaro {

class Grid : public Component {
 public:
  float CellSize = 1;

  Vec3i WorldToCell(Vec3 position) const { return glm::floor((position - Position()) / CellSize); }
  Vec3 CellCenter(Vec3i cell) const { return Position() + (Vec3(cell) + 0.5f) * CellSize; }
};

}  // namespace kelvaro
