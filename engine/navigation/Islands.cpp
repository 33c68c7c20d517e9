/*
 * Numbers the connected pieces of the graph and sums the floor area of each. Survey gives every
 * polygon a place in one array, tile after tile, then floods from each that has no number yet,
 * along the links. Lookups answer from the last survey, so it must run again once tiles have
 * changed.
 */
#include "engine/navigation/Islands.h"

#include <DetourCommon.h>

#include <algorithm>

namespace kelvaro::navigation {
namespace {

constexpr int Unvisited = -1;
constexpr float PocketArea = 2;

int PolygonsIn(const dtMeshTile& tile) {
  return tile.header ? tile.header->polyCount : 0;
}

float AreaOf(const dtMeshTile& tile, const dtPoly& polygon) {
  const auto corner = [&](int i) { return &tile.verts[std::size_t{3} * polygon.verts[i]]; };
  float doubled = 0;
  // Fans out from corner 0: a 2 by 2 square makes two triangles of doubled area 4, and 8 / 2 = 4.
  for (int i = 2; i < polygon.vertCount; ++i) doubled += dtTriArea2D(corner(0), corner(i - 1), corner(i));
  return std::abs(doubled) / 2;
}

}  // namespace

void Islands::Survey() {
  _tileStarts.clear();
  _islandOf.clear();
  _areas.clear();
  _largestArea = 0;
  for (int i = 0; i < _mesh.getMaxTiles(); ++i) {
    // A tile without data adds no polygons but still gets an entry, since IndexOf looks starts up
    // by tile index.
    _tileStarts.push_back(_islandOf.size());
    _islandOf.insert(_islandOf.end(), PolygonsIn(*_mesh.getTile(i)), Unvisited);
  }
  for (int i = 0; i < _mesh.getMaxTiles(); ++i) {
    const dtMeshTile& tile = *_mesh.getTile(i);
    for (int index = 0; index < PolygonsIn(tile); ++index) {
      const dtPolyRef polygon = _mesh.getPolyRefBase(&tile) | index;
      if (Of(polygon) == Unvisited) Flood(polygon);
    }
  }
}

bool Islands::IsPocket(int island) const {
  return Area(island) < PocketArea && !IsLargest(island);
}

std::size_t Islands::IndexOf(dtPolyRef polygon) const {
  return _tileStarts[_mesh.decodePolyIdTile(polygon)] + _mesh.decodePolyIdPoly(polygon);
}

void Islands::Flood(dtPolyRef start) {
  const int island = static_cast<int>(_areas.size());
  float& area = _areas.emplace_back(0.0f);
  std::vector<dtPolyRef> open{start};
  while (!open.empty()) {
    const dtPolyRef next = open.back();
    open.pop_back();
    // Several links can lead to one polygon, so it may be popped again; its area must count once.
    if (Of(next) != Unvisited) continue;
    _islandOf[IndexOf(next)] = island;

    const dtMeshTile* tile = nullptr;
    const dtPoly* polygon = nullptr;
    _mesh.getTileAndPolyByRefUnsafe(next, &tile, &polygon);
    area += AreaOf(*tile, *polygon);
    for (auto link = polygon->firstLink; link != DT_NULL_LINK; link = tile->links[link].next) {
      open.push_back(tile->links[link].ref);
    }
  }
  // Keeps an exact copy of one entry of _areas, which is what lets IsLargest compare with ==.
  _largestArea = std::max(_largestArea, area);
}

}  // namespace kelvaro::navigation
