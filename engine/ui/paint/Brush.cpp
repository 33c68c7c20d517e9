/*
 * Drawing ends in Quad, which clips a rectangle, works out texel and tint at its corners and
 * appends four vertices to the surface that copies of the brush share. Picture fits a sprite into
 * its area or hands a shape's name to Shape, which stacks shadow, lip, face and border through
 * Box. The clip is held twice, in canvas units and in the widget's own, so MoveTo has to renew the
 * second. Vertex order is paint order, which lets a cover say what lies beneath it by a count.
 */
#include "engine/ui/paint/Brush.h"

#include <algorithm>
#include <array>

#include "engine/graphics/Model.h"

namespace kelvaro {

namespace {

constexpr std::string_view ShapeScheme = "shape:";
/// In pixels: a rounder corner would take too much of the atlas.
constexpr float LargestRadius = 400;
/// How far a round corner cuts into its box along the diagonal, as a share of the radius, with some to spare.
constexpr float CornerCut = 0.35f;

constexpr float GreyedPictureOpacity = 0.55f;

Color Greyed(Color color) {
  constexpr float Paleness = 0.22f;
  const float brightness = glm::dot(Vec3(color), Vec3(0.3f, 0.59f, 0.11f));
  // Black becomes 0.22 grey and white stays white, so greyed widgets look pale rather than dark.
  return {Vec3(glm::mix(brightness, 1.0f, Paleness)), color.a};
}

glm::u8vec4 Premultiplied(Color color, float opacity) {
  return ToBytes(Vec4(Vec3(color), 1) * std::clamp(color.a * opacity, 0.0f, 1.0f));
}

}  // namespace

void Brush::MoveTo(const Mat3& toCanvas) {
  _toCanvas = toCanvas;
  // A widget squashed flat has no inverse to carry the clip back through, so it becomes invisible
  // instead.
  if (std::abs(glm::determinant(toCanvas)) < 1e-6f) {
    _opacity = 0;
  } else {
    _ownClip = _clip.Through(glm::inverse(toCanvas));
  }
}

void Brush::ClipTo(const Rect& area) {
  _ownClip = _ownClip.Within(area);
  _clip = _clip.Within(area.Through(_toCanvas));
}

Vec2 Brush::Snapped(Vec2 point) const {
  if (!_surface->OnPixelGrid) return point;
  const Vec2 pixel = Apply(_toCanvas, point) * _surface->PixelsPerUnit;
  // Unmoved and at 2 pixels per unit, 3.3 lies at pixel 6.6, so 0.4 / 2 is added and the result is
  // 3.5.
  return point + (glm::round(pixel) - pixel) / _surface->PixelsPerUnit;
}

void Brush::Quad(const Rect& area, const Rect& texels, Color top, Color bottom) const {
  const Rect shown = area.Within(_ownClip);
  if (shown.IsEmpty() || (top.a <= 0 && bottom.a <= 0)) return;
  if (_greyed) {
    top = Greyed(top);
    bottom = Greyed(bottom);
  }
  for (const Vec2 point : {shown.Min, Vec2(shown.Max.x, shown.Min.y), shown.Max, Vec2(shown.Min.x, shown.Max.y)}) {
    // Measured against the unclipped area, so clipping cuts the texture instead of squeezing it:
    // an area from 0 to 10 clipped to start at 5 begins at share 0.5. The y share runs downwards,
    // as texels do.
    const Vec2 share = Vec2(point.x - area.Min.x, area.Max.y - point.y) / area.Size();
    _surface->Vertices.push_back({_surface->Placement * Vec4(Apply(_toCanvas, point), 0, 1),
                                  glm::mix(texels.Min, texels.Max, share),
                                  Premultiplied(glm::mix(top, bottom, share.y), _opacity)});
  }
}

void Brush::Picture(const Sprite& sprite, const Rect& area, Color tint) const {
  if (!sprite || area.IsEmpty() || tint.a <= 0) return;
  if (sprite.Name.starts_with(ShapeScheme)) {
    return Shape(Theme::Shape(std::string_view(sprite.Name).substr(ShapeScheme.size())), area, tint);
  }
  if (!Reaches(area)) return;
  const Vec2 room = area.Size();
  // Only files can be far from square.
  const float side = sprite.Name.starts_with("file:") ? std::max(room.x, room.y) : std::min(room.x, room.y);
  const Rect texels = _surface->Pictures.Picture(sprite, side * _surface->PixelsPerUnit);
  if (texels.IsEmpty()) return;
  if (_greyed) tint.a *= GreyedPictureOpacity;
  // The smaller scale keeps the proportions: 64 by 64 texels in a room of 100 by 50 are drawn 50
  // by 50, centred.
  const Vec2 scale = room / texels.Size();
  Quad(Rect::Around(area.Center(), texels.Size() * std::min(scale.x, scale.y)), texels, tint, tint);
}

void Brush::Shape(const ShapeStyle& style, const Rect& area, Color tint) const {
  if (area.IsEmpty() || !Reaches(area.Grown(style.Shadow + style.ShadowDrop))) return;
  const auto pixels = [&](float units) {
    return static_cast<int>(std::min(units * _surface->PixelsPerUnit, LargestRadius));
  };
  const Rect face{area.Min + Vec2(0, std::min(style.Lip, area.Size().y / 2)), area.Max};
  // At most half of either side, so a radius of 40 on a face 50 high becomes 25.
  const float radius = std::min({style.Radius, face.Size().x / 2, face.Size().y / 2});

  if (style.Shadow > 0) {
    const Color shade = style.ShadowColor * Color(1, 1, 1, tint.a);
    Box(area.Moved({0, -style.ShadowDrop}), {pixels(radius), std::max(1, pixels(style.Shadow))}, shade, shade);
  }
  if (style.Lip > 0) {
    // Only its rim, or it would show through the face during a fade.
    Brush lip = *this;
    // Clipping a copy leaves this brush's own clip whole for the face and border.
    lip.ClipTo({area.Min - 2.0f, {area.Max.x + 2, face.Min.y + radius}});
    lip.Box(area, {pixels(radius), 0, 4 * (pixels(style.Lip) + 2)}, style.LipColor * tint, style.LipColor * tint);
  }
  // Noted before the face is painted, so that the count takes in what lies below but not the face
  // itself. A radius of 20 draws the cover in by 7 on each side, which keeps its corners inside
  // the round ones.
  if (std::min(style.Top.a, style.Bottom.a) * tint.a * _opacity >= 1) NoteCover(face.Grown(-radius * CornerCut));
  Box(face, {pixels(radius)}, style.Top * tint, style.Bottom * tint);
  if (style.Border > 0) {
    const Color line = style.BorderColor * tint;
    // Multiplied by four before the fraction is dropped: 0.6 of a pixel gives 2, not 0.
    Box(face, {pixels(radius), 0, std::max(1, pixels(style.Border * 4))}, line, line);
  }
}

void Brush::Box(const Rect& area, const CornerStyle& corner, Color top, Color bottom) const {
  const Rect stamp = _surface->Pictures.Corner(corner);
  if (stamp.IsEmpty()) return;
  const float pixel = 1 / _surface->PixelsPerUnit;
  const Rect outer = area.Grown(static_cast<float>(corner.Outside()) * pixel);
  // No more than half the box, or the cuts from opposite sides would cross.
  const Vec2 inset = glm::min(area.Size() / 2.0f, static_cast<float>(corner.Inside()) * pixel);
  const std::array<Vec2, 4> cuts{outer.Min, area.Min + inset, area.Max - inset, outer.Max};
  // One corner stamp serves all four corners by mirroring: its Min is always the outer edge, and
  // the middle strips stretch its last texel.
  const std::array<Vec2, 4> texels{stamp.Min, stamp.Max - 1.0f, stamp.Max - 1.0f, stamp.Min};
  const auto tintAt = [&](std::size_t row) {
    // Quad blends only between the two tints it is given, so each row needs its own ends of the
    // gradient over the full height.
    return glm::mix(bottom, top, (cuts[row].y - outer.Min.y) / outer.Size().y);
  };

  // The middle of a ring is clear, and that of a shadow lies hidden under its box.
  const bool hollow = corner.Ring > 0 || corner.Blur > 0;
  for (std::size_t row = 0; row < 3; ++row) {
    for (std::size_t column = 0; column < 3; ++column) {
      if (hollow && row == 1 && column == 1) continue;
      Quad({{cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y}},
           {{texels[column].x, texels[row + 1].y}, {texels[column + 1].x, texels[row].y}}, tintAt(row + 1),
           tintAt(row));
    }
  }
}

void Brush::NoteCover(const Rect& area) const {
  // A turned box would not fill the upright rectangle that a cover is kept as.
  const bool upright = _toCanvas[0].y == 0 && _toCanvas[1].x == 0;
  if (!_surface->Opaque || !upright || area.Within(_ownClip).IsEmpty()) return;
  const Rect shown = area.Within(_ownClip).Through(_toCanvas);
  _surface->Opaque->Add({shown.Min * _surface->PixelsPerUnit, shown.Max * _surface->PixelsPerUnit},
                        _surface->Vertices.size());
}

}  // namespace kelvaro
