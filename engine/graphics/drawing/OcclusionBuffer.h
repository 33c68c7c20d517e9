// A tiny depth picture of the large faces in view, which tells what is hidden behind walls and shelves.
#pragma once

#include <array>
#include <vector>

#include "engine/core/Math.h"

namespace kelvaro {

/// Triangles are given in clip space.
class OcclusionBuffer {
 public:
  void Clear(float near);
  /// Only a triangle that faces the eye hides anything.
  void Add(const std::array<Vec4, 3>& triangle);
  /// Hides everything between two corners, given as shares of the picture.
  void Block(Vec2 from, Vec2 to);
  /// `toClip` takes the box to clip space.
  bool Hides(const Bounds& box, const Mat4& toClip) const;

 private:
  static constexpr int Width = 192;
  static constexpr int Height = 108;

  /// The place in cells, and one over the depth, which is linear across the picture.
  static Vec3 Project(Vec4 point);
  void Fill(Vec3 a, Vec3 b, Vec3 c);

  float _near = 0;
  std::vector<float> _nearness;
};

}  // namespace kelvaro
