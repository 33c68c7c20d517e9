// A world with a floor as large and as cluttered as the fully built mall's, and nothing of the game on it.
#pragma once

#include "engine/core/World.h"
#include "engine/navigation/PathGraph.h"

namespace kelvaro::bench {

class MallFloor {
 public:
  MallFloor();

  void Step();
  BoxCollider& AddObstacle(Vec3 foot, Vec3 size, float yaw = 0);
  static Vec3 RandomPoint();

 private:
  void AddShop(Vec3 door, float inward);

  World _world;
};

}  // namespace kelvaro::bench
