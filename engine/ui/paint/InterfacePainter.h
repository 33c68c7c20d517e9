// Paints every canvas into quads and one atlas, for a backend to draw.
#pragma once

#include <array>
#include <vector>

#include "engine/graphics/drawing/View.h"
#include "engine/ui/paint/Brush.h"

namespace kelvaro {

class Canvas;

/// In the order they are drawn. A canvas below a model that is in hand is in hand too.
enum class CanvasLayer { World, ThroughWalls, Hand, Screen };

class InterfacePainter {
 public:
  explicit InterfacePainter(IconMaker makeIcon) : _stamps(std::move(makeIcon)) {}

  void Paint(const View& view);

  /// Four vertices to a quad: in the world's space, or for the screen in pixels from its bottom left corner.
  const std::vector<InterfaceVertex>& Vertices(CanvasLayer layer) const {
    return _layers[static_cast<std::size_t>(layer)];
  }
  /// The largest part of the screen that nothing of the world shows through, in those pixels.
  Rect Covered() const { return _covers.Largest(); }
  Atlas& Sheet() { return _stamps.Sheet(); }

 private:
  std::vector<InterfaceVertex>& Layer(CanvasLayer layer) { return _layers[static_cast<std::size_t>(layer)]; }
  void PaintAll(const View& view);
  void PaintWorld(const View& view);
  void PaintInWorld(const Canvas& canvas, const View& view, const Mat4& worldToClip);

  Stamps _stamps;
  Covers _covers;
  std::array<std::vector<InterfaceVertex>, 4> _layers;
};

}  // namespace kelvaro
