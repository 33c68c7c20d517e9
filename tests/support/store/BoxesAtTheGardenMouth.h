// Four boxes about the garden escalator's mouth, as a player may leave them: three across the way out, close enough to
// touch once the crowd has shoved them, and one on the steps. Customers must still get by.
#pragma once

#include <array>
#include <vector>

#include "game/Scripts/SaveObjectClass/PackageBox.h"

namespace kelvaro {

inline std::vector<Handle<PackageBox>> DropBoxesAtTheGardenMouth() {
  struct Drop {
    Vec3 At;
    float Yaw;
  };
  const std::array Drops{Drop{{0, 0.02f, -3.4f}, 89}, Drop{{0.66f, 0.02f, -3.9f}, 126},
                         Drop{{-0.66f, 0.02f, -3.9f}, 163}, Drop{{-0.65f, -1.54f, 0.28f}, 18}};
  std::vector<Handle<PackageBox>> boxes;
  for (const Drop& drop : Drops) boxes.emplace_back(PackageBox::Create("食用油", 1, drop.At, Yaw(drop.Yaw)));
  return boxes;
}

}  // namespace kelvaro
