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
/// Fewer characters than this, closing a sentence on a line of their own, look left behind.
constexpr std::size_t FewestLastCharacters = 3;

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

bool IsClosingMark(const Glyph& glyph) {
  return glyph.What == Kind::Letter && glyph.Code != ' ' &&
         NeverStartLine.find(glyph.Code) != std::u32string_view::npos;
}

bool IsWideLetter(const Glyph& glyph) {
  return glyph.What == Kind::Letter && glyph.Code >= FirstWideCharacter && !IsClosingMark(glyph);
}

/// Leaves out the line feed that ends a paragraph.
std::span<const Glyph> Shown(std::span<const Glyph> line) {
  return !line.empty() && line.back().Code == '\n' ? line.first(line.size() - 1) : line;
}

std::size_t CountWideLetters(std::span<const Glyph> glyphs) {
  return static_cast<std::size_t>(std::ranges::count_if(glyphs, IsWideLetter));
}

/// One or two Chinese characters and the mark that ends their sentence.
bool IsLeftBehind(std::span<const Glyph> line) {
  const std::span<const Glyph> shown = Shown(line);
  if (shown.empty() || !IsClosingMark(shown.back())) return false;
  const bool onlyChinese =
      std::ranges::all_of(shown, [](const Glyph& glyph) { return IsWideLetter(glyph) || IsClosingMark(glyph); });
  return onlyChinese && CountWideLetters(shown) < FewestLastCharacters;
}

float WidthOf(std::span<const Glyph> glyphs) {
  float width = 0;
  for (const Glyph& glyph : glyphs) width += glyph.Advance;
  return width;
}

/// Where the line before a paragraph's last one should end instead, so that the last one is not left behind: moved
/// back until the last line has enough characters, but only while that still fits and the line before keeps as many.
std::size_t BalancedBreak(std::span<const Glyph> glyphs, std::size_t start, std::size_t end, std::size_t last,
                          float room) {
  std::size_t best = end;
  for (std::size_t cut = end - 1; cut > start; --cut) {
    if (!MayBreakBetween(glyphs[cut - 1], glyphs[cut])) continue;
    const std::span<const Glyph> moved = Shown(glyphs.subspan(cut, last - cut));
    const std::size_t letters = CountWideLetters(moved);
    if (WidthOf(moved) > room || CountWideLetters(glyphs.subspan(start, cut - start)) < letters) break;
    best = cut;
    if (letters >= FewestLastCharacters) break;
  }
  return best;
}

/// Where each line that `glyphs` make in a room `room` font sizes wide ends.
std::vector<std::size_t> BreakLines(std::span<const Glyph> glyphs, float room) {
  std::vector<std::size_t> ends;
  for (std::size_t start = 0; start < glyphs.size(); start = ends.back()) {
    ends.push_back(start + LineLength(glyphs.subspan(start), room));
  }
  // Only the last line of a paragraph can be left behind, and mending it moves only the end of the one before.
  for (std::size_t line = 1; line < ends.size(); ++line) {
    const std::size_t start = line > 1 ? ends[line - 2] : 0;
    const std::size_t end = ends[line - 1];
    const std::size_t last = ends[line];
    const bool endsParagraph = last == glyphs.size() || glyphs[last - 1].Code == '\n';
    if (glyphs[end - 1].Code == '\n' || !endsParagraph) continue;
    if (IsLeftBehind(glyphs.subspan(end, last - end))) ends[line - 1] = BalancedBreak(glyphs, start, end, last, room);
  }
  return ends;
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
  std::size_t start = 0;
  for (const std::size_t end : BreakLines(glyphs, room)) {
    layout.Lines.push_back(SetLine(glyphs.subspan(start, end - start), fontSize, end == glyphs.size()));
    layout.Size.x = std::max(layout.Size.x, layout.Lines.back().Width);
    layout.Size.y += fontSize * (layout.Lines.size() == 1 ? TextLayout::LineHeight : TextLayout::LinePitch);
    start = end;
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
