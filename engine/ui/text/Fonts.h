// The system's fonts: the width and the picture of each character.
#pragma once

#include <memory>

#include "engine/core/World.h"
#include "engine/graphics/Bitmap.h"

namespace kelvaro {

struct GlyphStyle {
  int Pixels = 0;
  /// How far the shape is thickened on every side, in quarters of a pixel.
  int Rim = 0;
  bool Bold = false;
  bool Italic = false;
};

struct GlyphPicture {
  /// White, with the shape in its alpha.
  Bitmap Picture;
  /// The picture's top left corner from the pen, with +y up.
  Vec2i Corner{0};
};

class Fonts : public System {
 public:
  /// Throws `DataError`, naming the font, when one is not installed.
  Fonts();
  ~Fonts() override;

  static Fonts& Get() { return World::Use<Fonts>(); }

  /// As a share of the font size.
  float Advance(char32_t character, bool bold);
  /// Whether the character has to be drawn with `Emoji`.
  bool IsEmoji(char32_t character) const;
  bool HasEmoji(char32_t character) const;

  GlyphPicture Draw(char32_t character, const GlyphStyle& style);
  /// In colour, at the one size that the font has; empty if the font lacks it.
  Bitmap Emoji(char32_t character);

 private:
  struct Faces;

  std::unique_ptr<Faces> _faces;
};

}  // namespace kelvaro
