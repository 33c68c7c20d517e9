/*
 * Sorts a collider's turned box into floor, slope or loose thing by its layer and tilt, then tells
 * which heights it fills in a column by cutting the column with the box's three pairs of faces.
 */
#include "engine/navigation/Solid.h"

#include <algorithm>

namespace kelvaro::navigation {
namespace {

// The upward part of a face's normal.
constexpr float SteepestFloor = 0.75f;  // About 41 degrees.
constexpr float Level = 0.999f;
constexpr float Upright = 1e-4f;

}  // namespace

Solid::Solid(const BoxCollider& collider, LayerMask walkable, LayerMask loose)
    : _extent(collider.WorldBounds()), _loose((loose & MaskOf(collider.GetNode().Layer)) != 0) {
  const TurnedBox box = collider.WorldBox();
  _center = box.Center;
  _halfExtents = box.HalfExtents;
  _axes = glm::mat3_cast(box.Rotation);

  // Any face may be the top, so a box lying on its side is still level. Tilted by 30 degrees it
  // gives 0.87, a sloped floor; by 45, 0.71, no floor.
  const float upward = std::max({std::abs(_axes[0].y), std::abs(_axes[1].y), std::abs(_axes[2].y)});
  _floor = !_loose && (walkable & MaskOf(collider.GetNode().Layer)) != 0 && upward >= SteepestFloor;
  _sloped = upward < Level;
}

std::optional<Solid::Span> Solid::SpanAt(float x, float z, float halfWidth) const {
  Span span{_extent.Min.y, _extent.Max.y};
  const Vec3 foot = Vec3(x, 0, z) - _center;
  for (int i = 0; i < 3; ++i) {
    const Vec3 axis = _axes[i];
    const float along = glm::dot(foot, axis);
    const float reach = _halfExtents[i] + halfWidth * (std::abs(axis.x) + std::abs(axis.z));
    if (std::abs(axis.y) < Upright) {
      if (std::abs(along) > reach) return std::nullopt;
      continue;
    }
    // A level box with its centre at 2 and a half height of 1 gives a middle of 2 and a span from
    // 1 to 3.
    const float middle = -along / axis.y;
    const float halfHeight = reach / std::abs(axis.y);
    span = {std::max(span.Bottom, middle - halfHeight), std::min(span.Top, middle + halfHeight)};
  }
  return span.Bottom <= span.Top ? std::optional(span) : std::nullopt;
}

}  // namespace kelvaro::navigation
