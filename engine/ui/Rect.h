// An upright rectangle.
#pragma once

#include "engine/core/Math.h"

namespace kelvaro {

/// A flat transform: turn, scale and shift.
using Mat3 = glm::mat3;

// The third coordinate of 1 lets the shift take effect.
inline Vec2 Apply(const Mat3& transform, Vec2 point) {
  return transform * Vec3(point, 1);
}

struct Rect {
  Vec2 Min{0};
  Vec2 Max{0};

  static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.0f, center + size / 2.0f}; }
  static Rect Everywhere() { return {Vec2(-1e6f), Vec2(1e6f)}; }

  Vec2 Size() const { return Max - Min; }
  Vec2 Center() const { return (Min + Max) / 2.0f; }
  bool IsEmpty() const { return Max.x <= Min.x || Max.y <= Min.y; }
  // The lower edges are inside and the upper ones outside, so of two rectangles that share an edge
  // only one contains a point on it.
  bool Contains(Vec2 point) const { return point.x >= Min.x && point.x < Max.x && point.y >= Min.y && point.y < Max.y; }
  // Rectangles that do not overlap give a Max below Min, which IsEmpty reports.
  Rect Within(const Rect& other) const { return {glm::max(Min, other.Min), glm::min(Max, other.Max)}; }
  Rect Grown(float margin) const { return {Min - margin, Max + margin}; }
  Rect Moved(Vec2 shift) const { return {Min + shift, Max + shift}; }

  /// The smallest rectangle that holds this one after `transform`.
  Rect Through(const Mat3& transform) const {
    const Vec2 size = Size();
    // Absolute values keep the extent positive under turns and mirroring. A quarter turn of a 4 by
    // 2 rectangle gives a reach of 2 by 4.
    const Vec2 reach = glm::abs(Vec2(transform[0])) * size.x + glm::abs(Vec2(transform[1])) * size.y;
    return Around(Apply(transform, Center()), reach);
  }
};

}  // namespace kelvaro
