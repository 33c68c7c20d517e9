// The fixture of physics tests: a wide floor at height 0, and blocks to put on it.
#pragma once

#include <fmt/format.h>

#include "engine/physics/Physics.h"
#include "tests/support/WorldTest.h"

namespace kelvaro {

MATCHER_P2(IsNear, expected, tolerance, "") {
  *result_listener << fmt::format("is ({}, {}, {})", arg.x, arg.y, arg.z);
  return glm::distance(arg, expected) <= tolerance;
}

class PhysicsTest : public WorldTest {
 protected:
  static constexpr int FloorLayer = 1;
  static constexpr int BlockLayer = 2;
  static constexpr LayerMask Blocks = MaskOf(BlockLayer);

  static Node& Block(Vec3 center, Vec3 size, Quat rotation = NoRotation, int layer = BlockLayer) {
    return Spawn([&](Node& node) {
      node.Layer = layer;
      node.SetLocalPosition(center);
      node.SetLocalRotation(rotation);
      node.Add<BoxCollider>(size);
    });
  }

  Node& Floor = Block({0, -0.1f, 0}, {100, 0.2f, 100}, NoRotation, FloorLayer);
};

}  // namespace kelvaro
