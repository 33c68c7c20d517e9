// Keeps what opaque panels hide from being painted. On a software rasteriser or a cheap phone, panels that lie on top
// of one another cost more than the whole store.
#pragma once

#include <vector>

#include "engine/ui/Rect.h"

namespace kelvaro {

struct InterfaceVertex;

/// Every rectangle is in the screen's pixels.
class Covers {
 public:
  void Clear() { _covers.clear(); }
  /// Nothing of the first `verticesBelow` shows through `area`.
  void Add(const Rect& area, std::size_t verticesBelow);

  /// Takes the hidden parts out of the quads.
  void Cut(std::vector<InterfaceVertex>& vertices) const;
  /// Empty when there is none.
  Rect Largest() const { return LargestOver(Rect::Everywhere(), 0); }

 private:
  struct Cover {
    Rect Area;
    std::size_t VerticesBelow;
  };

  /// The largest part of `area` that is hidden by one of the covers that lie over so many vertices.
  Rect LargestOver(const Rect& area, std::size_t vertices) const;

  std::vector<Cover> _covers;
};

}  // namespace kelvaro
