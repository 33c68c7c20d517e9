/*
 * Makes glyphs, pictures and box corners on first request and remembers where each lies in one
 * shared atlas. Letter, Picture and Corner work alike: they look up a key, and only when it is new
 * do they make a bitmap and add it to the atlas. Picture shrinks its bitmap from an original,
 * which is kept apart from the atlas and outlives Reset.
 */
#include "engine/ui/paint/Stamps.h"

#include <stb/stb_image_resize.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/data/ContentFiles.h"
#include "engine/ui/text/Utf8.h"

namespace kelvaro {

namespace {

/// Pictures are kept in three sizes to each doubling, so that one that swells does not flood the atlas.
constexpr float SizesPerDoubling = 3;
constexpr float SmallestPicture = 8;
constexpr float LargestPicture = 1600;
constexpr int SmallModel = 256;
constexpr int LargeModel = 512;

Bitmap Shrunk(const Bitmap& original, int longerSide) {
  const int longest = std::max(original.Width, original.Height);
  if (longest <= longerSide) return original;
  Bitmap small{std::max(1, original.Width * longerSide / longest), std::max(1, original.Height * longerSide / longest)};
  small.Pixels.resize(std::size_t{4} * small.Width * small.Height);
  // The 3 names the alpha channel, so that the hidden colour of clear pixels does not bleed into
  // the edges.
  stbir_resize_uint8_srgb(original.Pixels.data(), original.Width, original.Height, 0, small.Pixels.data(), small.Width,
                          small.Height, 0, 4, 3, 0);
  return small;
}

// `outside` is the distance to the rounded edge, negative within the box. An edge through a
// pixel's centre covers half of it. A ring subtracts the same shape drawn in by its width: with
// Ring 4, one pixel, a point 1.5 pixels inside gets 1 - 1 = 0. A blur ignores the ring.
float Coverage(const CornerStyle& style, Vec2 fromCorner) {
  const auto radius = static_cast<float>(style.Radius);
  const Vec2 beyond = radius - fromCorner;
  const float outside = glm::length(glm::max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.y), 0.0f) - radius;
  if (style.Blur > 0) return 1 - glm::smoothstep(-1.0f, 1.0f, outside / static_cast<float>(style.Blur));
  const auto within = [](float distance) { return std::clamp(0.5f - distance, 0.0f, 1.0f); };
  return within(outside) - (style.Ring > 0 ? within(outside + static_cast<float>(style.Ring) / 4) : 0);
}

/// The top left corner. Its last row and column are what the box's straight edges and its middle repeat.
Bitmap DrawCorner(const CornerStyle& style) {
  const int side = style.Outside() + style.Inside() + 1;
  Bitmap corner{side, side};
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      // Samples pixel centres: with no blur, column 0 lies at -0.5, just outside the box.
      const float coverage = Coverage(style, Vec2(x - style.Outside(), y - style.Outside()) + 0.5f);
      corner.Pixels.insert(corner.Pixels.end(),
                           {255, 255, 255, static_cast<std::uint8_t>(std::lround(coverage * 255))});
    }
  }
  return corner;
}

}  // namespace

const Stamps::Glyph& Stamps::Letter(char32_t character, const GlyphStyle& style) {
  // Rim has 14 bits here; a larger one would run into Pixels and mix up the keys.
  const auto look = static_cast<std::uint32_t>(style.Pixels << 16 | style.Rim << 2 | style.Bold << 1 | style.Italic);
  const auto [entry, isNew] = _glyphs.try_emplace(std::uint64_t{character} << 32 | look);
  if (isNew) {
    const GlyphPicture drawn = Fonts::Get().Draw(character, style);
    entry->second = {_atlas.Add(drawn.Picture), drawn.Corner};
  }
  return entry->second;
}

Rect Stamps::Picture(const Sprite& sprite, float pixels) {
  // Rounds up to the next size: 100 pixels give step 20 and a side of 102.
  const float step = std::ceil(std::log2(std::clamp(pixels, SmallestPicture, LargestPicture)) * SizesPerDoubling);
  const auto side = static_cast<int>(std::lround(std::exp2(step / SizesPerDoubling)));
  const auto [entry, isNew] = _pictures.try_emplace({sprite.Name, side});
  if (isNew) entry->second = _atlas.Add(Shrunk(Original(sprite, side), side));
  return entry->second;
}

Rect Stamps::Corner(const CornerStyle& style) {
  const auto [entry, isNew] = _corners.try_emplace(style);
  if (isNew) entry->second = _atlas.Add(DrawCorner(style));
  return entry->second;
}

// The atlas and the three maps go together, since an old Rect would point at the wrong texels.
// References from Letter end here.
void Stamps::Reset(int side) {
  _atlas = Atlas(side);
  _glyphs.clear();
  _pictures.clear();
  _corners.clear();
}

const Bitmap& Stamps::Original(const Sprite& sprite, int pixels) {
  const int side = sprite.Name.starts_with("model:") && pixels > SmallModel ? LargeModel : SmallModel;
  const auto [entry, isNew] = _originals.try_emplace({sprite.Name, side});
  if (!isNew) return entry->second;
  // The entry exists before the attempt, so a failed picture stays empty and is not tried again.
  Log::Guard(sprite.Name.c_str(), [&, &original = entry->second] { original = MakeOriginal(sprite, side); });
  return entry->second;
}

Bitmap Stamps::MakeOriginal(const Sprite& sprite, int pixels) const {
  // Without a colon, `npos + 1` wraps to 0 and the whole name is kept.
  const std::string name = sprite.Name.substr(sprite.Name.find(':') + 1);
  if (sprite.Name.starts_with("model:")) return _makeIcon(name, pixels);
  if (sprite.Name.starts_with("file:")) return Bitmap::Load(ContentFiles::Folder() / "pictures" / name);
  Bitmap emoji = Fonts::Get().Emoji(DecodeUtf8(name)[0]);
  if (emoji.Pixels.empty()) throw DataError("the emoji font has no such picture");
  return emoji;
}

}  // namespace kelvaro
