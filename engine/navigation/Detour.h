// What the private parts of navigation share in talking to Recast and Detour.
#pragma once

#include <DetourNavMeshQuery.h>

#include <memory>

#include "engine/core/Math.h"

namespace kelvaro::navigation {

/// An object that the library allocates and frees.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

/// A point of the graph, and the polygon it lies on.
struct Spot {
  dtPolyRef Polygon = 0;
  Vec3 Point{0};
};

inline const float* Raw(const Vec3& vector) {
  return &vector[0];
}

inline float* Raw(Vec3& vector) {
  return &vector[0];
}

inline Vec3 ToVec3(const float* raw) {
  return {raw[0], raw[1], raw[2]};
}

inline float FlatDistance(Vec3 from, Vec3 to) {
  return glm::length(Flat(to - from));
}

/// The index from 0 to `count` - 1 that is nearest to `position`, however absurd that is.
inline int ClampedIndex(float position, int count) {
  if (!(position > 0)) return 0;
  return position < static_cast<float>(count) ? static_cast<int>(position) : count - 1;
}

}  // namespace kelvaro::navigation
