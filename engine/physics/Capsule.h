// The walker's shape, and how it meets the colliders. It floats a step's height above its feet, so that ramps and
// kerbs pass beneath it and are found as ground.
#pragma once

#include <optional>

#include "engine/physics/Collider.h"

namespace kelvaro {

struct Capsule {
  float Radius;
  float Height;
  float StepHeight;
  LayerMask CollidesWith;

  /// Eases the capsule out of what it brushes against. Nothing if that does not free it.
  std::optional<Vec3> Settle(Vec3 feet) const;
  /// The nearest place to stand that is not beyond a wall, for a capsule that something solid has appeared on.
  std::optional<Vec3> Escape(Vec3 feet) const;
  /// The height of walkable ground from a step above the feet to `depth` below them.
  std::optional<float> Ground(Vec3 feet, float depth) const;
};

}  // namespace kelvaro
