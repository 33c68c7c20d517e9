/*
 * Covers are gathered while the screen is painted, each with the number of vertices already below
 * it. Cut then rebuilds the vertex list in the same order, replacing a quad that is partly hidden
 * by up to four pieces around the hole. It needs the four-to-a-quad order that Brush writes.
 */
#include "engine/ui/paint/Covers.h"

#include <span>

#include "engine/ui/paint/Brush.h"

namespace kelvaro {

namespace {

/// Counter-clockwise from the bottom left corner.
using Quad = std::span<const InterfaceVertex, 4>;

/// In pixels. A smaller cover saves less than its cuts cost.
constexpr float SmallestCover = 20'000;
// Keeps an edge at 100.004 from being rounded up to 101.
constexpr float RoundingSlack = 0.01f;

float AreaOf(const Rect& rect) {
  return rect.IsEmpty() ? 0 : rect.Size().x * rect.Size().y;
}

/// Empty for one that is turned.
Rect RectOf(Quad quad) {
  const bool upright = quad[0].Position.y == quad[1].Position.y && quad[0].Position.x == quad[3].Position.x;
  return upright ? Rect{quad[0].Position, quad[2].Position} : Rect();
}

void AddPiece(std::vector<InterfaceVertex>& vertices, Quad quad, const Rect& piece) {
  if (piece.IsEmpty()) return;
  const Rect whole = RectOf(quad);
  for (const Vec2 point : {piece.Min, Vec2(piece.Max.x, piece.Min.y), piece.Max, Vec2(piece.Min.x, piece.Max.y)}) {
    // Counted from the bottom left, corner 0 to corner 2. The tint follows the height alone, so
    // both ends of a row must share one tint.
    const Vec2 share = (point - whole.Min) / whole.Size();
    vertices.push_back({Vec3(point, 0), glm::mix(quad[0].Texel, quad[2].Texel, share),
                        glm::round(glm::mix(Vec4(quad[0].Tint), Vec4(quad[2].Tint), share.y))});
  }
}

}  // namespace

void Covers::Add(const Rect& area, std::size_t verticesBelow) {
  // Rounded inwards, as a pixel covered only in part still shows what is below.
  const Rect wholePixels{glm::ceil(area.Min - RoundingSlack), glm::floor(area.Max + RoundingSlack)};
  if (AreaOf(wholePixels) >= SmallestCover) _covers.push_back({wholePixels, verticesBelow});
}

void Covers::Cut(std::vector<InterfaceVertex>& vertices) const {
  if (_covers.empty()) return;
  const std::vector<InterfaceVertex> painted = std::exchange(vertices, {});
  for (std::size_t first = 0; first < painted.size(); first += Quad::extent) {
    const Quad quad(&painted[first], Quad::extent);
    const Rect all = RectOf(quad);
    // Only covers noted after this quad count: vertices 8 to 11 need a cover with at least 12
    // below it.
    const Rect hole = LargestOver(all, first + Quad::extent);
    if (hole.IsEmpty()) {
      vertices.insert(vertices.end(), quad.begin(), quad.end());
      continue;
    }
    // Full-width strips below and above the hole, and its left and right sides between them. Empty
    // ones are dropped, so a quad hidden whole leaves nothing.
    AddPiece(vertices, quad, {all.Min, {all.Max.x, hole.Min.y}});
    AddPiece(vertices, quad, {{all.Min.x, hole.Min.y}, {hole.Min.x, hole.Max.y}});
    AddPiece(vertices, quad, {{hole.Max.x, hole.Min.y}, {all.Max.x, hole.Max.y}});
    AddPiece(vertices, quad, {{all.Min.x, hole.Max.y}, all.Max});
  }
}

Rect Covers::LargestOver(const Rect& area, std::size_t vertices) const {
  Rect largest;
  for (const Cover& cover : _covers) {
    const Rect hidden = cover.Area.Within(area);
    if (cover.VerticesBelow >= vertices && AreaOf(hidden) > AreaOf(largest)) largest = hidden;
  }
  return largest;
}

}  // namespace kelvaro
