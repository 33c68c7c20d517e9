// Exact tests against one turned box. Bullet's own are iterative, and too rough on a floor a hundred metres wide.
#pragma once

#include <optional>

#include "engine/physics/Collider.h"

namespace kelvaro {

/// Nothing solid is further than this from the origin along any axis.
inline constexpr float WorldReach = 2000;

/// False too for a point that is not finite.
bool IsInWorld(Vec3 point);
/// The nearest box that is safe to compute with: finite, within reach, not flat, and with a true rotation.
TurnedBox Confined(const TurnedBox& box);
Bounds BoundsOf(const TurnedBox& box);

/// Where a line is inside a box, as distances from its origin. They are negative behind the origin.
struct Crossing {
  float Enter;
  float Exit;
  /// Of the face it enters by.
  Vec3 Normal;
};

std::optional<Crossing> Cross(const TurnedBox& box, Vec3 origin, Vec3 unitDirection);
/// The shortest way from the box to the segment. Zero when they meet.
Vec3 GapToSegment(const TurnedBox& box, Vec3 from, Vec3 to);
/// How far one box would have to move to come out of the other: the least overlap along any axis that could part
/// them. Negative for boxes apart, though then not their distance.
float OverlapDepth(const TurnedBox& a, const TurnedBox& b);
/// Boxes that only touch do not overlap.
bool Overlap(const TurnedBox& a, const TurnedBox& b);

}  // namespace kelvaro
