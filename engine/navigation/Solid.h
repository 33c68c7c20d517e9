// A collider's box as the path graph sees it: something that vertical lines pass through.
#pragma once

#include <optional>

#include "engine/physics/Collider.h"

namespace kelvaro::navigation {

class Solid {
 public:
  struct Span {
    float Bottom;
    float Top;
  };

  Solid(const BoxCollider& collider, LayerMask walkable, LayerMask loose);

  const Bounds& Extent() const { return _extent; }
  /// Its top may be walked on.
  bool IsFloor() const { return _floor; }
  bool IsSloped() const { return _sloped; }
  /// It may be shoved aside, so it closes nothing.
  bool IsLoose() const { return _loose; }

  /// The heights it fills in the upright square column that reaches `halfWidth` each way from (x, z).
  std::optional<Span> SpanAt(float x, float z, float halfWidth) const;

 private:
  Vec3 _center;
  Vec3 _halfExtents;
  glm::mat3 _axes;
  Bounds _extent;
  bool _floor;
  bool _sloped;
  bool _loose;
};

}  // namespace kelvaro::navigation
