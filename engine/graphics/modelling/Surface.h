// The bare triangles of one shape, before it is placed and painted.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace kelvaro {

struct SurfacePoint {
  Vec3 Position;
  Vec3 Normal;

  bool operator==(const SurfacePoint&) const = default;
};

using Ring = std::vector<SurfacePoint>;

struct Surface {
  std::vector<SurfacePoint> Points;
  std::vector<std::uint32_t> Indices;

  /// Joins each closed ring to the next. All have the same number of points.
  void AddSkin(const std::vector<Ring>& rings);
  /// A flat convex face.
  void AddFace(const std::vector<Vec3>& corners, Vec3 normal);
  /// Winds it to face the way its normals do, and leaves it out if it has no area.
  void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
  std::uint32_t AddPoint(SurfacePoint point);

  /// Gives every triangle its own flat normal.
  Surface Faceted() const;
};

}  // namespace kelvaro
