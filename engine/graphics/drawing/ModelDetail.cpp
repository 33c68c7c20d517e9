/*
 * Gathers the large faces once, when made, and builds coarser meshes as they are asked for. Level
 * 0 is the given model itself, which must outlive this.
 */
#include "engine/graphics/drawing/ModelDetail.h"

#include <algorithm>

namespace kelvaro {
namespace {
constexpr float SmallestLargeFace = 0.2f;
}

ModelDetail::ModelDetail(const Model& model) : _levels{&model} {
  // A pose could move these faces away from where they would be hiding things.
  if (!model.Joints.empty()) return;
  for (std::size_t first = 0; first < model.SolidIndexCount; first += 3) {
    const auto corner = [&](std::size_t i) -> const Vertex& { return model.Vertices[model.Indices[first + i]]; };
    const Vec3 a = corner(0).Position, b = corner(1).Position, c = corner(2).Position;
    const float area = glm::length(glm::cross(b - a, c - a)) / 2;
    if (area >= SmallestLargeFace) _largeFaces.push_back({{a, b, c}, area, corner(0).Slot});
  }
  std::ranges::sort(_largeFaces, std::greater(), &Face::Area);
}

// A tolerance of 0.01 picks the level of 0.007, the last that does not exceed it.
const Model& ModelDetail::Mesh(float tolerance) {
  std::size_t level = 0;
  while (level + 1 < Tolerances.size() && Tolerances[level + 1] <= tolerance) ++level;
  if (!_levels[level]) {
    Model coarse = Models::Coarsened(*_levels[0], Tolerances[level]);
    const bool saves = coarse.TriangleCount() < _levels[0]->TriangleCount();
    // A level that saves nothing points to the full model, so it is not built again. Each mesh has
    // its own allocation, which keeps earlier pointers good as the vector grows.
    _levels[level] = !saves ? _levels[0] : _coarser.emplace_back(std::make_unique<Model>(std::move(coarse))).get();
  }
  return *_levels[level];
}

}  // namespace kelvaro
