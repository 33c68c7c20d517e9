// Paints every canvas into one list of quads and one atlas, for a backend to draw.
#pragma once

#include <optional>
#include <vector>

#include "engine/ui/paint/Brush.h"

namespace kelvaro {

class Canvas;

/// How the world is seen.
struct InterfaceView {
  Mat4 WorldToClip;
  Vec3 Eye;
  /// The size on the screen of a metre that is a metre away.
  float PixelsPerMetre;
};

/// Quads in three runs: in the world, in the world and over all of it, and on the screen.
/// Those on the screen are in pixels from its bottom left corner.
struct InterfaceQuads {
  std::vector<InterfaceVertex> Vertices;
  std::size_t ThroughWallsFrom = 0;
  std::size_t ScreenFrom = 0;
};

class InterfacePainter {
 public:
  explicit InterfacePainter(ModelPainter paintModel) : _stamps(std::move(paintModel)) {}

  /// Without a view, only the screen's canvases are painted.
  const InterfaceQuads& Paint(const std::optional<InterfaceView>& view);
  Atlas& Sheet() { return _stamps.Sheet(); }

 private:
  void PaintAll(const std::optional<InterfaceView>& view);
  void PaintWorld(const InterfaceView& view, bool throughWalls);
  void PaintInWorld(const Canvas& canvas, const InterfaceView& view);

  Stamps _stamps;
  InterfaceQuads _quads;
};

}  // namespace kelvaro
