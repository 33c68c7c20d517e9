// Text in the node's rectangle.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/ui/text/TextLayout.h"

namespace kelvaro {

/// Flags, joined with `|`.
enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, Strikethrough = 4 };

constexpr FontStyle operator|(FontStyle a, FontStyle b) {
  return static_cast<FontStyle>(static_cast<int>(a) | static_cast<int>(b));
}

class Label : public Component {
 public:
  static constexpr float Unbounded = 1e6f;

  /// "<sprite=0>" stands for the theme's first inline picture, the coin.
  std::string Text;
  float FontSize = 36;
  Color Tint{1};
  FontStyle Style = FontStyle::Normal;
  /// (0, 1) is the top left corner, (0.5, 0.5) the centre.
  Vec2 Alignment{0.5f};
  bool Wrap = true;
  /// A text that does not fit shrinks as far as this share of its size.
  float ShrinkTo = 1;
  /// Off for what a player or a server wrote: tags are then shown as they stand.
  bool RichText = true;
  /// A rim that keeps the text legible over the world.
  float OutlineWidth = 0;
  Color OutlineTint{0, 0, 0, 1};

  bool Has(FontStyle style) const { return (static_cast<int>(Style) & static_cast<int>(style)) != 0; }

  /// The size of the text when it may be `width` wide.
  Vec2 WantedSize(float width) const;
  /// The text as it is set in a rectangle of size `room`.
  const TextLayout& LaidOut(Vec2 room) const;

  /// The labels on the running canvases whose text spills over their rectangle.
  static std::vector<Handle<Label>> Overflowing();

 private:
  /// The last answer, kept for as long as the question stays the same.
  struct Memo {
    std::string Text;
    TextOptions Options;
    TextLayout Layout;
  };

  const TextLayout& Recall(Memo& memo, Vec2 room) const;

  mutable Memo _measured;
  mutable Memo _shown;
};

}  // namespace kelvaro
