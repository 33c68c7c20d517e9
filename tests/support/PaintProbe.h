// Paints the running canvases as a backend would have them drawn, with blank pictures, to see what covers a pixel.
#pragma once

#include "engine/ui/paint/InterfacePainter.h"

namespace kelvaro {

class PaintProbe {
 public:
  const std::vector<InterfaceVertex>& Paint(CanvasLayer layer, Vec3 eye = Vec3(0)) {
    Painter.Paint({.Eye = eye, .Rotation = LookRotation(-eye), .Size = Input::ScreenSize()});
    return Painter.Vertices(layer);
  }

  /// How many quads of the screen canvases cover `pixel`, counted from the bottom left corner of the window.
  int LayersAt(Vec2 pixel) {
    const std::vector<InterfaceVertex>& vertices = Paint(CanvasLayer::Screen);
    int layers = 0;
    for (std::size_t corner = 0; corner < vertices.size(); corner += 4) {
      const Vec2 one = vertices[corner].Position;
      const Vec2 other = vertices[corner + 2].Position;
      layers += Rect{glm::min(one, other), glm::max(one, other)}.Contains(pixel) ? 1 : 0;
    }
    return layers;
  }

  InterfacePainter Painter{[](const std::string&, int pixels) {
    return Bitmap{pixels, pixels, std::vector<std::uint8_t>(std::size_t{4} * pixels * pixels, 255)};
  }};
};

}  // namespace kelvaro
