// Glyphs, pictures and rounded corners, each made at the size it is drawn and kept in the atlas.
#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>

#include "engine/graphics/Sprite.h"
#include "engine/ui/paint/Atlas.h"
#include "engine/ui/text/Fonts.h"

namespace kelvaro {

/// Renders a model into a square picture of so many pixels.
using IconMaker = std::function<Bitmap(const std::string& model, int pixels)>;

/// The corner of a rounded box, in pixels.
struct CornerStyle {
  int Radius = 0;
  int Blur = 0;
  /// In quarters of a pixel. Above 0, the box is only a line of that width along its edge.
  int Ring = 0;

  /// How far the corner's picture reaches outside the box, and inside it.
  int Outside() const { return Blur + 1; }
  int Inside() const { return std::max({Radius, Blur, Ring / 4 + 2}); }
  auto operator<=>(const CornerStyle&) const = default;
};

class Stamps {
 public:
  struct Glyph {
    Rect Texels;
    Vec2 Corner;
  };

  explicit Stamps(IconMaker makeIcon) : _makeIcon(std::move(makeIcon)) {}

  const Glyph& Letter(char32_t character, const GlyphStyle& style);
  /// At about `pixels` along its longer side. Empty, after one line in the log, if it cannot be had.
  Rect Picture(const Sprite& sprite, float pixels);
  Rect Corner(const CornerStyle& style);

  Atlas& Sheet() { return _atlas; }
  /// Forgets where everything lies, and begins again on an empty atlas.
  void Reset(int side);

 private:
  static constexpr int FirstSide = 2048;

  const Bitmap& Original(const Sprite& sprite, int pixels);
  Bitmap MakeOriginal(const Sprite& sprite, int pixels) const;

  IconMaker _makeIcon;
  Atlas _atlas{FirstSide};
  std::unordered_map<std::uint64_t, Glyph> _glyphs;
  std::map<std::pair<std::string, int>, Rect> _pictures;
  std::map<CornerStyle, Rect> _corners;
  std::map<std::pair<std::string, int>, Bitmap> _originals;
};

}  // namespace kelvaro
