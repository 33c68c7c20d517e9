// Draws the canvases, with one draw call for each layer of them.
#pragma once

#include <array>

#include "engine/backend/GlProgram.h"
#include "engine/backend/ModelPainter.h"
#include "engine/ui/paint/InterfacePainter.h"

namespace kelvaro {

class InterfaceRenderer {
 public:
  /// `models` makes the pictures of models, and must outlive this.
  explicit InterfaceRenderer(ModelPainter& models);
  InterfaceRenderer(const InterfaceRenderer&) = delete;
  InterfaceRenderer& operator=(const InterfaceRenderer&) = delete;
  ~InterfaceRenderer();

  /// First in a frame: it may draw new icons.
  void Prepare(const View& view);
  /// Into the framebuffer and viewport in use. The world and the hand are tested against its depth.
  void Draw(CanvasLayer layer);
  DrawCounts Counts() const;
  Rect Covered() const { return _painter.Covered(); }

 private:
  void UpdateAtlas();
  void ReserveQuads(std::size_t quads);

  InterfacePainter _painter;
  GlProgram _program;
  Mat4 _worldToClip{1};
  unsigned _vertexArray = 0;
  std::array<unsigned, 2> _buffers{};
  unsigned _atlas = 0;
  int _atlasSide = 0;
  std::size_t _indexedQuads = 0;
};

}  // namespace kelvaro
