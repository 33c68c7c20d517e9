/*
 * Finds the text and emoji fonts through fontconfig and turns their characters into bitmaps with
 * FreeType. The constructor opens three faces that the other methods share. Draw changes the pixel
 * size of a text face and overwrites its glyph slot, while Advance measures in unscaled font units
 * and so does not depend on the last size drawn. The emoji face keeps the one size chosen at the
 * start.
 */
#include "engine/ui/text/Fonts.h"

#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>

#include <algorithm>

#include "engine/data/Json.h"

namespace kelvaro {

namespace {

constexpr const char* TextFamily = "Noto Sans CJK SC";
constexpr const char* EmojiFamily = "Noto Color Emoji";
// In 16.16 fixed point: x grows by 0x3600 / 0x10000, about 0.21, of the height, so a point 100 up
// moves 21 to the right.
constexpr FT_Matrix Slant{0x10000, 0x3600, 0, 0x10000};
/// FreeType counts in 64ths of a pixel.
constexpr int PerQuarterPixel = 16;

template <class T, auto Free>
using Owned = std::unique_ptr<T, decltype([](T* owned) { Free(owned); })>;

/// The face belongs to `library`.
FT_Face OpenFace(FT_Library library, FcConfig* config, const std::string& family, const std::string& style) {
  const Owned<FcPattern, FcPatternDestroy> wanted(
      FcNameParse(reinterpret_cast<const FcChar8*>((family + ":style=" + style).c_str())));
  const Owned<FcObjectSet, FcObjectSetDestroy> fields(FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr));
  const Owned<FcFontSet, FcFontSetDestroy> found(FcFontList(config, wanted.get(), fields.get()));
  // Takes the first match that FreeType can open. `file` belongs to the pattern in `found`, so it
  // must be used before that is freed.
  for (int i = 0; found && i < found->nfont; ++i) {
    FcChar8* file = nullptr;
    int index = 0;
    FT_Face face = nullptr;
    FcPatternGetString(found->fonts[i], FC_FILE, 0, &file);
    FcPatternGetInteger(found->fonts[i], FC_INDEX, 0, &index);
    if (file && FT_New_Face(library, reinterpret_cast<const char*>(file), index, &face) == 0) return face;
  }
  throw DataError("the font \"" + family + " " + style + "\" is not installed");
}

Bitmap ToBitmap(const FT_Bitmap& source) {
  Bitmap bitmap{static_cast<int>(source.width), static_cast<int>(source.rows)};
  bitmap.Pixels.reserve(std::size_t{4} * source.width * source.rows);
  for (std::ptrdiff_t y = 0; y < bitmap.Height; ++y) {
    // Rows lie `pitch` bytes apart, which may be more than their pixels take.
    const unsigned char* row = source.buffer + y * source.pitch;
    for (std::ptrdiff_t x = 0; x < bitmap.Width; ++x) {
      if (source.pixel_mode != FT_PIXEL_MODE_BGRA) {
        bitmap.Pixels.insert(bitmap.Pixels.end(), {255, 255, 255, row[x]});
        continue;
      }
      const unsigned char* pixel = row + 4 * x;
      // FreeType's colours are BGRA and already multiplied by alpha; this divides it out again.
      // Blue 64 at alpha 128 becomes 64 * 255 / 128 = 127. The lower bound of 1 avoids dividing by
      // zero on clear pixels.
      const auto straight = [&](int channel) {
        return static_cast<std::uint8_t>(std::min(255, pixel[channel] * 255 / std::max<int>(pixel[3], 1)));
      };
      bitmap.Pixels.insert(bitmap.Pixels.end(), {straight(2), straight(1), straight(0), pixel[3]});
    }
  }
  return bitmap;
}

// Replaces the glyph by a band reaching equally far to both sides of its outline: 6 quarters make
// a radius of 96 / 64 = 1.5 pixels. If no stroker can be made, the glyph stays as it was.
void Thicken(FT_Library library, FT_Glyph& glyph, int quarterPixels) {
  FT_Stroker stroker = nullptr;
  if (FT_Stroker_New(library, &stroker) != 0) return;
  FT_Stroker_Set(stroker, FT_Fixed{quarterPixels} * PerQuarterPixel, FT_STROKER_LINECAP_ROUND,
                 FT_STROKER_LINEJOIN_ROUND, 0);
  FT_Glyph_Stroke(&glyph, stroker, true);
  FT_Stroker_Done(stroker);
}

}  // namespace

struct Fonts::Faces {
  FT_Library Library = nullptr;
  FT_Face Regular = nullptr;
  FT_Face Bold = nullptr;
  FT_Face Emoji = nullptr;

  // Closes the faces along with the library, so they need no release of their own.
  ~Faces() { FT_Done_FreeType(Library); }
  FT_Face Text(bool bold) const { return bold ? Bold : Regular; }
};

Fonts::Fonts() : _faces(std::make_unique<Faces>()) {
  FT_Init_FreeType(&_faces->Library);
  const Owned<FcConfig, FcConfigDestroy> config(FcInitLoadConfigAndFonts());
  _faces->Regular = OpenFace(_faces->Library, config.get(), TextFamily, "Regular");
  _faces->Bold = OpenFace(_faces->Library, config.get(), TextFamily, "Bold");
  _faces->Emoji = OpenFace(_faces->Library, config.get(), EmojiFamily, "Regular");
  FT_Select_Size(_faces->Emoji, 0);
}

// Defined here because the unique_ptr needs the complete Faces to delete it.
Fonts::~Fonts() = default;

float Fonts::Advance(char32_t character, bool bold) {
  FT_Face face = _faces->Text(bold);
  FT_Fixed advance = 0;
  // A character that the font lacks has index 0 and gets the width of the missing-glyph sign.
  FT_Get_Advance(face, FT_Get_Char_Index(face, character), FT_LOAD_NO_SCALE, &advance);
  return static_cast<float>(advance) / face->units_per_EM;
}

// A character that both fonts have is drawn as text. The regular face decides for bold text too.
bool Fonts::IsEmoji(char32_t character) const {
  return FT_Get_Char_Index(_faces->Regular, character) == 0 && HasEmoji(character);
}

bool Fonts::HasEmoji(char32_t character) const {
  return FT_Get_Char_Index(_faces->Emoji, character) != 0;
}

GlyphPicture Fonts::Draw(char32_t character, const GlyphStyle& style) {
  FT_Face face = _faces->Text(style.Bold);
  FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(style.Pixels));
  // Without embedded bitmaps the slot holds an outline, which the slant and the rim need.
  if (FT_Load_Char(face, character, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
  // Slanted before the rim is added, so that the rim keeps an even width.
  if (style.Italic) FT_Outline_Transform(&face->glyph->outline, &Slant);

  FT_Glyph glyph = nullptr;
  if (FT_Get_Glyph(face->glyph, &glyph) != 0) return {};
  if (style.Rim > 0) Thicken(_faces->Library, glyph, style.Rim);
  GlyphPicture picture;
  // On success this frees the outline and puts a bitmap glyph in its place; on failure `glyph` is
  // unchanged. Either way one glyph is left to free below.
  if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
    const auto* drawn = reinterpret_cast<FT_BitmapGlyph>(glyph);
    picture = {ToBitmap(drawn->bitmap), {drawn->left, drawn->top}};
  }
  FT_Done_Glyph(glyph);
  return picture;
}

Bitmap Fonts::Emoji(char32_t character) {
  const FT_UInt index = FT_Get_Char_Index(_faces->Emoji, character);
  if (index == 0 || FT_Load_Glyph(_faces->Emoji, index, FT_LOAD_COLOR | FT_LOAD_RENDER) != 0) return {};
  return ToBitmap(_faces->Emoji->glyph->bitmap);
}

}  // namespace kelvaro
