// Where the copies of a part go: its own transform, then repeats, rings and mirrors.
#pragma once

#include <vector>

#include "engine/data/Json.h"

namespace kelvaro {

struct Placement {
  /// From the part's space to that of its group.
  Mat4 Matrix{1};
  /// Steps from the first copy, summed over a grid's axes, so that two colours make a chequerboard.
  std::size_t Step = 0;
  bool AcrossX = false;
};

std::vector<Placement> ReadPlacements(const Json& part);

}  // namespace kelvaro
