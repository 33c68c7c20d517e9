/*
 * Measures turned boxes against points, lines, segments and each other. Cross and GapToSegment
 * carry their input into the box's own frame, where its faces lie square to the axes, and turn the
 * result back. The conjugate undoes a rotation only if the quaternion has unit length, which
 * Confined provides.
 */
#include "engine/physics/BoxGeometry.h"

#include <algorithm>
#include <limits>

namespace kelvaro {
namespace {

constexpr float Tiny = 1e-6f;
constexpr float ThinnestHalf = 0.0005f;
/// Rounding must not make neighbours on a grid overlap.
constexpr float TouchDepth = 0.001f;
// Leaves about a millionth of the segment: 2 mm of 2000 m.
constexpr int SegmentHalvings = 20;

/// `fmin` and `fmax` also replace what is not a number.
Vec3 Clamped(Vec3 vector, float low, float high) {
  for (int axis = 0; axis < 3; ++axis) vector[axis] = std::fmin(std::fmax(vector[axis], low), high);
  return vector;
}

Vec3 ToLocal(const TurnedBox& box, Vec3 point) {
  return glm::conjugate(box.Rotation) * (point - box.Center);
}

/// How far a box reaches from its centre along `direction`.
float Reach(const glm::mat3& axes, Vec3 halfExtents, Vec3 direction) {
  // A vector times a matrix takes the dot product with each column, here the direction's share
  // along each box axis.
  return glm::dot(glm::abs(direction * axes), halfExtents);
}

}  // namespace

bool IsInWorld(Vec3 point) {
  return glm::all(glm::lessThanEqual(glm::abs(point), Vec3(WorldReach)));
}

// A centre coordinate that is not a number becomes -WorldReach, since `fmax` picks the low limit
// over it. A rotation too short to divide by becomes none.
TurnedBox Confined(const TurnedBox& box) {
  const float length = glm::length(box.Rotation);
  return {Clamped(box.Center, -WorldReach, WorldReach), Clamped(box.HalfExtents, ThinnestHalf, WorldReach),
          std::isfinite(length) && length > Tiny ? box.Rotation / length : NoRotation};
}

Bounds BoundsOf(const TurnedBox& box) {
  const glm::mat3 axes = glm::mat3_cast(box.Rotation);
  Vec3 reach{0};
  // The corner furthest along a world axis adds up all three shares: half extents of 1 and 1,
  // turned by 45 degrees, reach 0.71 + 0.71 = 1.41.
  for (int axis = 0; axis < 3; ++axis) reach += glm::abs(axes[axis]) * box.HalfExtents[axis];
  return {box.Center - reach, box.Center + reach};
}

std::optional<Crossing> Cross(const TurnedBox& box, Vec3 origin, Vec3 unitDirection) {
  const Vec3 start = ToLocal(box, origin);
  const Vec3 heading = glm::conjugate(box.Rotation) * unitDirection;
  Crossing crossing{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::max(), Vec3(0)};
  for (int axis = 0; axis < 3; ++axis) {
    const float half = box.HalfExtents[axis];
    // A line parallel to these faces never crosses them, and dividing by its heading would blow
    // up. It is either between them all along or misses the box.
    if (std::abs(heading[axis]) < Tiny) {
      if (std::abs(start[axis]) > half) return std::nullopt;
      continue;
    }
    const float side = glm::sign(heading[axis]);
    // The line is inside the box from the last entry to the first exit. From x = -3 heading along
    // +x, a half extent of 1 gives enter 2, exit 4 and a normal of -x.
    const float enter = (-side * half - start[axis]) / heading[axis];
    crossing.Exit = std::min(crossing.Exit, (side * half - start[axis]) / heading[axis]);
    if (enter <= crossing.Enter) continue;
    crossing.Enter = enter;
    crossing.Normal = Vec3(0);
    crossing.Normal[axis] = -side;
  }
  if (crossing.Enter > crossing.Exit) return std::nullopt;
  crossing.Normal = box.Rotation * crossing.Normal;
  return crossing;
}

Vec3 GapToSegment(const TurnedBox& box, Vec3 from, Vec3 to) {
  Vec3 low = ToLocal(box, from);
  Vec3 high = ToLocal(box, to);
  const Vec3 heading = high - low;
  Vec3 gap{0};
  // The distance to a box has one valley along a line, so its slope tells which half holds the nearest point.
  for (int i = 0; i < SegmentHalvings; ++i) {
    const Vec3 middle = (low + high) / 2.0f;
    gap = middle - glm::clamp(middle, -box.HalfExtents, box.HalfExtents);
    const float slope = glm::dot(gap, heading);
    // Zero means that the middle is in the box or already the nearest point.
    if (slope == 0) break;
    (slope > 0 ? high : low) = middle;
  }
  return box.Rotation * gap;
}

float OverlapDepth(const TurnedBox& a, const TurnedBox& b) {
  const glm::mat3 axesA = glm::mat3_cast(a.Rotation);
  const glm::mat3 axesB = glm::mat3_cast(b.Rotation);
  float depth = std::numeric_limits<float>::max();
  const auto along = [&](Vec3 axis) {
    // Parallel edges have a cross product near zero, which cannot be normalised. The face axes
    // cover that case.
    if (glm::dot(axis, axis) < Tiny) return;
    axis = glm::normalize(axis);
    const float reach = Reach(axesA, a.HalfExtents, axis) + Reach(axesB, b.HalfExtents, axis);
    // Half extents of 1 and 1 with centres 1.5 apart overlap by 0.5; 3 apart gives -1.
    depth = std::min(depth, reach - std::abs(glm::dot(b.Center - a.Center, axis)));
  };
  for (int i = 0; i < 3; ++i) {
    along(axesA[i]);
    along(axesB[i]);
    for (int j = 0; j < 3; ++j) along(glm::cross(axesA[i], axesB[j]));
  }
  return depth;
}

bool Overlap(const TurnedBox& a, const TurnedBox& b) {
  return OverlapDepth(a, b) >= TouchDepth;
}

}  // namespace kelvaro
