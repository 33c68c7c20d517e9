// Packs every picture that the interface draws into one texture, so that a frame takes few draw calls.
#pragma once

#include <vector>

#include "engine/graphics/Bitmap.h"
#include "engine/ui/Rect.h"

namespace kelvaro {

class Atlas {
 public:
  /// Pixels that the texture has yet to receive, with their alpha multiplied in.
  struct Patch {
    Vec2i Corner;
    Bitmap Picture;
  };

  explicit Atlas(int side) : _side(side) {}

  int Side() const { return _side; }
  /// Where the picture now lies, in texels from the top left corner. Empty if there was no room.
  Rect Add(const Bitmap& picture);
  bool HasOverflowed() const { return _overflowed; }
  std::vector<Patch> TakePatches() { return std::move(_patches); }

 private:
  struct Shelf {
    int Top;
    int Height;
    int Used = 0;
  };

  Shelf* ShelfFor(Vec2i size);

  int _side;
  std::vector<Shelf> _shelves;
  std::vector<Patch> _patches;
  bool _overflowed = false;
};

}  // namespace kelvaro
