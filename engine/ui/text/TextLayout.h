// Breaks a text into lines, by the rules of Chinese and of spaced words.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace kelvaro {

struct TextOptions {
  Vec2 Room{0};
  float FontSize = 0;
  float ShrinkTo = 1;
  bool Bold = false;
  bool Wrap = true;
  bool RichText = true;

  bool operator==(const TextOptions&) const = default;
};

struct TextLayout {
  /// As shares of the font size: from one line to the next, and the height of a line by itself.
  static constexpr float LinePitch = 1.36f;
  static constexpr float LineHeight = 1.16f;

  enum class Kind { Letter, Emoji, InlineSprite };

  struct Glyph {
    Kind What;
    /// The character, or the number of the inline picture.
    char32_t Code;
    float Advance;
    /// From the start of the line.
    float X = 0;
  };

  struct Line {
    std::vector<Glyph> Glyphs;
    float Width = 0;
  };

  std::vector<Line> Lines;
  /// After shrinking.
  float FontSize = 0;
  Vec2 Size{0};
  bool Fits = true;

  /// Where the caret stands after the first `count` characters of the first line.
  float CaretX(std::size_t count) const;
};

TextLayout LayOutText(std::string_view text, const TextOptions& options);

}  // namespace kelvaro
