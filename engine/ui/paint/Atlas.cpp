#include "engine/ui/paint/Atlas.h"

namespace kelvaro {

namespace {

/// Shelves come in steps of this height, so that pictures of nearly one size share them.
constexpr int ShelfStep = 8;

/// With a clear texel all round, so that filtering never reads a neighbour.
Bitmap Framed(const Bitmap& picture) {
  Bitmap framed{picture.Width + 2, picture.Height + 2};
  framed.Pixels.resize(std::size_t{4} * framed.Width * framed.Height);
  const std::uint8_t* from = picture.Pixels.data();
  for (int y = 0; y < picture.Height; ++y) {
    std::uint8_t* to = &framed.Pixels[std::size_t{4} * ((y + 1) * framed.Width + 1)];
    for (int x = 0; x < picture.Width; ++x, from += 4, to += 4) {
      for (int channel = 0; channel < 3; ++channel)
        to[channel] = static_cast<std::uint8_t>(from[channel] * from[3] / 255);
      to[3] = from[3];
    }
  }
  return framed;
}

}  // namespace

Rect Atlas::Add(const Bitmap& picture) {
  if (picture.Pixels.empty()) return {};
  const Vec2i size{picture.Width + 2, picture.Height + 2};
  Shelf* shelf = ShelfFor(size);
  if (!shelf) {
    _overflowed = true;
    return {};
  }
  const Vec2i corner{shelf->Used, shelf->Top};
  shelf->Used += size.x;
  _patches.push_back({corner, Framed(picture)});
  return {corner + 1, corner + size - 1};
}

Atlas::Shelf* Atlas::ShelfFor(Vec2i size) {
  const int height = (size.y + ShelfStep - 1) / ShelfStep * ShelfStep;
  for (Shelf& shelf : _shelves) {
    if (shelf.Height == height && shelf.Used + size.x <= _side) return &shelf;
  }
  const int top = _shelves.empty() ? 0 : _shelves.back().Top + _shelves.back().Height;
  return top + height <= _side && size.x <= _side ? &_shelves.emplace_back(Shelf{top, height}) : nullptr;
}

}  // namespace kelvaro
