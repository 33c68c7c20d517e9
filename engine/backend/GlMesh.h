// A model's triangles on the graphics chip.
#pragma once

#include <array>

#include "engine/graphics/drawing/DrawList.h"

namespace kelvaro {

class GlMesh {
 public:
  explicit GlMesh(const Model& model);
  GlMesh(const GlMesh&) = delete;
  GlMesh& operator=(const GlMesh&) = delete;
  ~GlMesh();

  void Draw(const Batch& batch, unsigned instanceBuffer) const;

 private:
  unsigned _vertexArray = 0;
  std::array<unsigned, 2> _buffers{};
};

}  // namespace kelvaro
