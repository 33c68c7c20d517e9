// Turns rectangles of one widget into clipped, textured triangles.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/ui/Theme.h"
#include "engine/ui/paint/Covers.h"
#include "engine/ui/paint/Stamps.h"

namespace kelvaro {

struct InterfaceVertex {
  Vec3 Position;
  Vec2 Texel;
  /// With its alpha multiplied in.
  glm::u8vec4 Tint;
};

/// What all the widgets of one canvas are painted onto.
struct Surface {
  Stamps& Pictures;
  /// Four to a quad.
  std::vector<InterfaceVertex>& Vertices;
  /// From the canvas's units to the vertices' space.
  Mat4 Placement;
  float PixelsPerUnit;
  /// On the screen, text keeps to whole pixels.
  bool OnPixelGrid;
  /// Only the screen keeps them.
  Covers* Opaque = nullptr;
};

/// A value: each widget paints with a copy, changed to suit it. Rectangles are in the widget's own units.
class Brush {
 public:
  explicit Brush(const Surface& surface) : _surface(&surface) {}

  const Surface& Target() const { return *_surface; }
  bool IsInvisible() const { return _opacity <= 0 || _clip.IsEmpty(); }
  bool Reaches(const Rect& area) const { return !area.Within(_ownClip).IsEmpty(); }

  void MoveTo(const Mat3& toCanvas);
  void ClipTo(const Rect& area);
  void Fade(float opacity) { _opacity *= std::min(opacity, 1.0f); }
  /// The look of what cannot be used.
  void GreyOut() { _greyed = true; }
  /// The nearest point that lies on a whole pixel.
  Vec2 Snapped(Vec2 point) const;

  /// `texels` runs from the texel at the area's top left corner to that at its bottom right.
  void Quad(const Rect& area, const Rect& texels, Color top, Color bottom) const;
  void Picture(const Sprite& sprite, const Rect& area, Color tint) const;
  void Shape(const ShapeStyle& style, const Rect& area, Color tint) const;

 private:
  void Box(const Rect& area, const CornerStyle& corner, Color top, Color bottom) const;
  void NoteCover(const Rect& area) const;

  const Surface* _surface;
  Mat3 _toCanvas{1};
  Rect _clip = Rect::Everywhere();
  Rect _ownClip = Rect::Everywhere();
  float _opacity = 1;
  bool _greyed = false;
};

}  // namespace kelvaro
