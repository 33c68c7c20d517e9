#include "engine/navigation/NavMesh.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "engine/physics/Physics.h"

namespace kelvaro::navigation {
namespace {

constexpr int MaxPolygonsPerTile = 512;
constexpr int MaxSearchNodes = 8192;
/// How far above or below a polygon its floor is looked for.
constexpr float FloorTolerance = 0.4f;
/// Bridges the cracks between floors that only just meet.
constexpr float SoleHalfWidth = 0.01f;
/// A metre among loose things counts as this many of clear floor: a walk goes a long way round rather than shove.
constexpr float CrossingCost = 10;

Vec2i TilesToCover(Vec3 size, float tileSize) {
  return glm::max(Vec2i(glm::ceil(Vec2(size.x, size.z) / tileSize)), 1);
}

}  // namespace

NavMesh::NavMesh(const GraphSettings& settings)
    : _settings(settings), _builder(settings), _tileCounts(TilesToCover(settings.Area.Size(), _builder.TileSize())) {
  const Vec3 origin = settings.Area.Min;
  const dtNavMeshParams params{.orig = {origin.x, origin.y, origin.z},
                               .tileWidth = _builder.TileSize(),
                               .tileHeight = _builder.TileSize(),
                               .maxTiles = _tileCounts.x * _tileCounts.y,
                               .maxPolys = MaxPolygonsPerTile};
  if (dtStatusFailed(_polygons->init(&params)) || dtStatusFailed(_query->init(_polygons.get(), MaxSearchNodes))) {
    throw std::length_error("the path graph's area is too large");
  }
  _filter.setAreaCost(ClutteredArea, CrossingCost);
  _clearFilter.setIncludeFlags(ClearFlag);
  _floorsByTile.resize(params.maxTiles);
  MarkDirty(settings.Area);
  RebuildDirty();
}

void NavMesh::MarkDirty(const Bounds& bounds) {
  const Vec2i first = TileAt(bounds.Min - _builder.Influence());
  const Vec2i last = TileAt(bounds.Max + _builder.Influence());
  for (int y = first.y; y <= last.y; ++y) {
    for (int x = first.x; x <= last.x; ++x) _dirtyTiles.insert(IndexOf({x, y}));
  }
}

void NavMesh::RebuildDirty() {
  if (_dirtyTiles.empty()) return;
  for (const int index : _dirtyTiles) Rebuild({index % _tileCounts.x, index / _tileCounts.x});
  _dirtyTiles.clear();
  _islands.Survey();
  ++_revision;
}

Vec3 NavMesh::OnFloor(Vec3 point) const {
  std::optional<float> highest;
  for (const Solid& floor : _floorsByTile[IndexOf(TileAt(point))]) {
    const auto span = floor.SpanAt(point.x, point.z, SoleHalfWidth);
    if (span && std::abs(span->Top - point.y) < FloorTolerance && span->Top > highest) highest = span->Top;
  }
  return {point.x, highest.value_or(point.y), point.z};
}

Vec2i NavMesh::TileAt(Vec3 point) const {
  const Vec3 tiles = (point - _settings.Area.Min) / _builder.TileSize();
  return {ClampedIndex(tiles.x, _tileCounts.x), ClampedIndex(tiles.z, _tileCounts.y)};
}

void NavMesh::Rebuild(Vec2i tile) {
  std::vector<Solid> solids;
  for (const BoxCollider* collider : Physics::CollidersIn(_builder.Surroundings(tile), _settings.Layers)) {
    solids.emplace_back(*collider, _settings.Walkable, _settings.Loose);
  }
  _polygons->removeTile(_polygons->getTileRefAt(tile.x, tile.y, 0), nullptr, nullptr);
  _builder.Build(tile, solids, *_polygons);

  std::erase_if(solids, [](const Solid& solid) { return !solid.IsFloor(); });
  _floorsByTile[IndexOf(tile)] = std::move(solids);
}

}  // namespace kelvaro::navigation
