/*
 * Lines are stacked downwards from an aligned top, and each is painted as outline, letters, inline
 * pictures and strike line, in that order. Glyphs are asked for at a whole number of the surface's
 * pixels, then scaled back to canvas units. Edited text takes the same path after being slid
 * sideways to keep the caret in view.
 */
#include "engine/ui/paint/PaintText.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/ui/text/Utf8.h"

namespace kelvaro {

namespace {

// As shares of the font size.
constexpr float MiddleToBaseline = 0.38f;
constexpr float InlinePictureSize = 1.14f;
constexpr float StrokeThickness = 0.08f;

/// In pixels: beyond these a glyph is drawn scaled.
constexpr int SmallestGlyph = 5;
constexpr int LargestGlyph = 200;
constexpr double BlinkSeconds = 1.1;

void PaintLetters(const Brush& brush, const TextLayout::Line& line, Vec2 start, float fontSize, const GlyphStyle& style,
                  Color tint) {
  const Surface& surface = brush.Target();
  // At either limit the size may have been clamped, so the glyph is scaled instead: a font of 300
  // pixels uses a stamp of 200, each texel 1.5 pixels wide.
  const bool lifeSize = surface.OnPixelGrid && style.Pixels > SmallestGlyph && style.Pixels < LargestGlyph;
  const float texel = lifeSize ? 1 / surface.PixelsPerUnit : fontSize / static_cast<float>(style.Pixels);
  for (const TextLayout::Glyph& glyph : line.Glyphs) {
    if (glyph.What != TextLayout::Kind::Letter) continue;
    const Stamps::Glyph& stamp = surface.Pictures.Letter(glyph.Code, style);
    if (stamp.Texels.IsEmpty()) continue;
    // Half a texel more all round, in the texture and on the canvas alike, leaves room for the
    // filtered edge without changing the scale.
    const Rect texels = stamp.Texels.Grown(0.5f);
    // The pen is snapped rather than the quad, so that letters of one line keep a common baseline.
    const Vec2 pen = brush.Snapped(start + Vec2(glyph.X, -MiddleToBaseline * fontSize));
    // The stamp's corner is its top left, measured from the pen with y upwards, so the centre lies
    // right of it and down.
    const Vec2 center = stamp.Corner + stamp.Texels.Size() * Vec2(0.5f, -0.5f);
    brush.Quad(Rect::Around(pen + center * texel, texels.Size() * texel), texels, tint, tint);
  }
}

void PaintPictures(const Brush& brush, const TextLayout::Line& line, Vec2 start, float fontSize, float opacity) {
  for (const TextLayout::Glyph& glyph : line.Glyphs) {
    if (glyph.What == TextLayout::Kind::Letter) continue;
    const Sprite picture = glyph.What == TextLayout::Kind::Emoji ? Sprite::Emoji(EncodeUtf8({&glyph.Code, 1}))
                                                                 : Theme::InlineSprite(glyph.Code);
    const Vec2 center = start + Vec2(glyph.X + glyph.Advance / 2, 0);
    // White keeps the picture's own colours; only the label's opacity carries over.
    brush.Picture(picture, Rect::Around(center, Vec2(fontSize * InlinePictureSize)), {1, 1, 1, opacity});
  }
}

/// `start` is the left end of the line's middle.
void PaintLine(const Brush& brush, const Label& label, const TextLayout::Line& line, Vec2 start, float fontSize) {
  const auto pixels = static_cast<int>(std::lround(fontSize * brush.Target().PixelsPerUnit));
  const GlyphStyle style{std::clamp(pixels, SmallestGlyph, LargestGlyph), 0, label.Has(FontStyle::Bold),
                         label.Has(FontStyle::Italic)};
  if (label.OutlineWidth > 0) {
    GlyphStyle rim = style;
    // Taken as a share of the label's font size, so the rim shrinks with text that was laid out
    // smaller. An outline of 2 on a font of 40, at 40 pixels, gives 8.
    rim.Rim = std::max(1, static_cast<int>(label.OutlineWidth / label.FontSize * static_cast<float>(4 * style.Pixels)));
    // The whole line's rims go first, or one letter's rim would cover its neighbour.
    PaintLetters(brush, line, start, fontSize, rim, label.OutlineTint * Color(1, 1, 1, label.Tint.a));
  }
  PaintLetters(brush, line, start, fontSize, style, label.Tint);
  PaintPictures(brush, line, start, fontSize, label.Tint.a);
  if (label.Has(FontStyle::Strikethrough)) {
    brush.Shape({}, Rect::Around(start + Vec2(line.Width / 2, 0), {line.Width, fontSize * StrokeThickness}),
                label.Tint);
  }
}

}  // namespace

void PaintText(const Brush& brush, const Label& label, const Rect& area) {
  if (label.Text.empty() || !brush.Reaches(area.Grown(label.FontSize))) return;
  const TextLayout& layout = label.LaidOut(area.Size());
  // Alignment 1 puts the text at the top, 0 at the bottom. With 40 of text in 100 of height, 0.5
  // leaves 30 above it.
  const float top = area.Max.y - (area.Size().y - layout.Size.y) * (1 - label.Alignment.y);
  float middle = top - layout.FontSize * TextLayout::LineHeight / 2;
  for (const TextLayout::Line& line : layout.Lines) {
    PaintLine(brush, label, line, {area.Min.x + (area.Size().x - line.Width) * label.Alignment.x, middle},
              layout.FontSize);
    middle -= layout.FontSize * TextLayout::LinePitch;
  }
}

void PaintEditedText(Brush brush, const Label& label, const Rect& area, std::size_t caret) {
  const TextLayout& layout = label.LaidOut(area.Size());
  const float x = area.Min.x + (area.Size().x - layout.Size.x) * label.Alignment.x + layout.CaretX(caret);
  // With an area from 0 to 200 and the caret at 260, the caret shows at 200 and the text moves 60
  // to the left.
  const float shownX = std::clamp(x, area.Min.x, area.Max.x);
  const Vec2 caretSize = layout.FontSize * Vec2(StrokeThickness, TextLayout::LineHeight);
  // One caret's width wider than the area, or a caret at its edge would be cut in half.
  brush.ClipTo(area.Grown(caretSize.x));
  PaintText(brush, label, area.Moved({shownX - x, 0}));
  // Lit for the first two thirds of each blink, about 0.73 seconds.
  if (std::fmod(Time::RealNow(), BlinkSeconds) < BlinkSeconds * 2 / 3) {
    brush.Shape({}, Rect::Around({shownX, area.Center().y}, caretSize), label.Tint);
  }
}

}  // namespace kelvaro
