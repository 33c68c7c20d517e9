#include "engine/ui/text/TextLayout.h"

#include <algorithm>
#include <span>

#include "engine/ui/text/Fonts.h"
#include "engine/ui/text/Utf8.h"

namespace kelvaro {

namespace {

using Glyph = TextLayout::Glyph;
using Kind = TextLayout::Kind;

constexpr std::u32string_view SpriteTag = U"<sprite=";
constexpr std::u32string_view NeverStartLine = U"，。、；：？！）》」』】”’…—·％,.;:?!)]}%/ ";
constexpr std::u32string_view NeverEndLine = U"（《「『【“‘([{/";
constexpr char32_t FirstWideCharacter = 0x2E80;
constexpr char32_t EmojiSelector = 0xFE0F;
constexpr float PictureAdvance = 1.24f;
constexpr float ShrinkStep = 0.95f;
/// Rooms are whole units, so a text that was measured to fit may be this much over.
constexpr float Slack = 0.75f;

bool StartsWithSprite(std::u32string_view text) {
  const std::size_t digit = SpriteTag.size();
  return text.starts_with(SpriteTag) && text.size() > digit + 1 && text[digit] >= '0' && text[digit] <= '9' &&
         text[digit + 1] == '>';
}

/// Advances are shares of the font size here.
std::vector<Glyph> ToGlyphs(std::u32string_view text, const TextOptions& options) {
  std::vector<Glyph> glyphs;
  for (; !text.empty(); text.remove_prefix(1)) {
    const char32_t code = text.front();
    if (options.RichText && StartsWithSprite(text)) {
      glyphs.push_back({Kind::InlineSprite, text[SpriteTag.size()] - U'0', PictureAdvance});
      text.remove_prefix(SpriteTag.size() + 1);
    } else if (code == '\n') {
      glyphs.push_back({Kind::Letter, code, 0});
    } else if (Fonts::Get().IsEmoji(code)) {
      glyphs.push_back({Kind::Emoji, code, PictureAdvance});
    } else if (code != EmojiSelector && !IsControlCharacter(code)) {
      glyphs.push_back({Kind::Letter, code, Fonts::Get().Advance(code, options.Bold)});
    }
  }
  return glyphs;
}

/// An inline picture counts as part of a word, so that a coin stays with its amount.
bool MayBreakBetween(const Glyph& before, const Glyph& after) {
  if (after.What == Kind::InlineSprite) return false;
  if (NeverStartLine.find(after.Code) != std::u32string_view::npos) return false;
  if (NeverEndLine.find(before.Code) != std::u32string_view::npos) return false;
  return before.Code == ' ' || before.Code >= FirstWideCharacter || after.Code >= FirstWideCharacter;
}

/// How many of `glyphs` go on a line that is `room` font sizes wide: at least one, and the line feed that ends it.
std::size_t LineLength(std::span<const Glyph> glyphs, float room) {
  float width = 0;
  std::size_t lastBreak = 0;
  for (std::size_t i = 0; i < glyphs.size(); ++i) {
    if (glyphs[i].Code == '\n') return i + 1;
    if (i > 0 && MayBreakBetween(glyphs[i - 1], glyphs[i])) lastBreak = i;
    width += glyphs[i].Advance;
    if (i > 0 && width > room && glyphs[i].Code != ' ') return lastBreak > 0 ? lastBreak : i;
  }
  return glyphs.size();
}

TextLayout::Line SetLine(std::span<const Glyph> glyphs, float fontSize, bool isLast) {
  TextLayout::Line line;
  float x = 0;
  for (const Glyph& glyph : glyphs) {
    if (glyph.Code == '\n') break;
    line.Glyphs.push_back({glyph.What, glyph.Code, glyph.Advance * fontSize, x});
    x += glyph.Advance * fontSize;
    if (glyph.Code != ' ' || isLast) line.Width = x;
  }
  return line;
}

TextLayout SetLines(std::span<const Glyph> glyphs, float fontSize, const TextOptions& options) {
  TextLayout layout{.FontSize = fontSize};
  const float room = options.Wrap ? (options.Room.x + Slack) / fontSize : INFINITY;
  while (!glyphs.empty()) {
    const std::size_t length = LineLength(glyphs, room);
    layout.Lines.push_back(SetLine(glyphs.first(length), fontSize, length == glyphs.size()));
    layout.Size.x = std::max(layout.Size.x, layout.Lines.back().Width);
    layout.Size.y += fontSize * (layout.Lines.size() == 1 ? TextLayout::LineHeight : TextLayout::LinePitch);
    glyphs = glyphs.subspan(length);
  }
  layout.Fits = glm::all(glm::lessThanEqual(layout.Size, options.Room + Slack));
  return layout;
}

}  // namespace

float TextLayout::CaretX(std::size_t count) const {
  if (Lines.empty()) return 0;
  return count < Lines[0].Glyphs.size() ? Lines[0].Glyphs[count].X : Lines[0].Width;
}

TextLayout LayOutText(std::string_view text, const TextOptions& options) {
  const std::vector<Glyph> glyphs = ToGlyphs(DecodeUtf8(text), options);
  const float smallest = std::max(1.0f, options.FontSize * options.ShrinkTo);
  TextLayout layout = SetLines(glyphs, options.FontSize, options);
  while (!layout.Fits && layout.FontSize > smallest) {
    layout = SetLines(glyphs, std::max(smallest, layout.FontSize * ShrinkStep), options);
  }
  return layout;
}

}  // namespace kelvaro
