// What culling needs of a model: its coarser meshes, and its faces that are large enough to hide other things.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/graphics/Model.h"

namespace kelvaro {

class ModelDetail {
 public:
  struct Face {
    std::array<Vec3, 3> Corners;
    float Area;
    std::uint8_t Slot;
  };

  explicit ModelDetail(const Model& model);

  /// The coarsest mesh that strays no more than `tolerance` metres. Built when first asked for.
  const Model& Mesh(float tolerance);
  /// Solid and never moved by a joint. Largest first.
  const std::vector<Face>& LargeFaces() const { return _largeFaces; }

 private:
  static constexpr std::array Tolerances{0.0f, 0.003f, 0.007f, 0.015f, 0.03f, 0.06f};

  std::array<const Model*, Tolerances.size()> _levels{};
  std::vector<std::unique_ptr<Model>> _coarser;
  std::vector<Face> _largeFaces;
};

}  // namespace kelvaro
