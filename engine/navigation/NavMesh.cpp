/*
 * Keeps the polygons, the islands and the floor solids of each tile in step while tiles are
 * rebuilt. Changes only mark tiles; a rebuild then gathers their solids on the calling thread,
 * builds the tile data there or on another thread, and installs the result on the calling thread
 * again. At most one build is under way aside, and its result is taken in before the next begins.
 */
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
  // Rounds up, so that a part of a tile at the edge is covered: 25 by 10 with tiles of 10 gives 3
  // by 1. A flat area still gets one tile.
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
  // Detour packs salt, tile and polygon into one reference. At 32 bits, 512 polygons take 9 and
  // the salt at least 10, which leaves 13 bits, or 8192 tiles.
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
  // Widened, because a collider also shapes tiles that it does not touch. TileAt clamps, so bounds
  // outside the area mark tiles at its edge.
  const Vec2i first = TileAt(bounds.Min - _builder.Influence());
  const Vec2i last = TileAt(bounds.Max + _builder.Influence());
  for (int y = first.y; y <= last.y; ++y) {
    for (int x = first.x; x <= last.x; ++x) _dirtyTiles.insert(IndexOf({x, y}));
  }
}

void NavMesh::RebuildDirty() {
  // Older results go in first; installed later, they would overwrite newer tiles.
  TakeInAside();
  std::vector<Job> jobs = TakeDirty();
  std::vector<TileData> tiles = Build(jobs);
  TakeIn(std::move(tiles), std::move(jobs));
}

void NavMesh::RebuildDirtyAside() {
  TakeInAside();
  if (_dirtyTiles.empty()) return;
  _asideJobs = TakeDirty();
  // The jobs are left alone on this thread until they are taken in.
  _aside = std::async(std::launch::async, [this] { return Build(_asideJobs); });
}

Vec3 NavMesh::OnFloor(Vec3 point) const {
  std::optional<float> highest;
  for (const Solid& floor : _floorsByTile[IndexOf(TileAt(point))]) {
    const auto span = floor.SpanAt(point.x, point.z, SoleHalfWidth);
    // An empty optional compares less than any number, so the first floor within tolerance is
    // taken. For a point at 1.0 with tops at 0.9, 1.2 and 1.5, the answer is 1.2.
    if (span && std::abs(span->Top - point.y) < FloorTolerance && span->Top > highest) highest = span->Top;
  }
  return {point.x, highest.value_or(point.y), point.z};
}

Vec2i NavMesh::TileAt(Vec3 point) const {
  const Vec3 tiles = (point - _settings.Area.Min) / _builder.TileSize();
  return {ClampedIndex(tiles.x, _tileCounts.x), ClampedIndex(tiles.z, _tileCounts.y)};
}

std::vector<NavMesh::Job> NavMesh::TakeDirty() {
  std::vector<Job> jobs;
  for (const int index : _dirtyTiles) {
    // Undoes IndexOf: with 4 columns, index 9 is column 1 of row 2.
    Job& job = jobs.emplace_back(Job{.Tile = {index % _tileCounts.x, index / _tileCounts.x}});
    for (const BoxCollider* collider : Physics::CollidersIn(_builder.Surroundings(job.Tile), _settings.Layers)) {
      job.Solids.emplace_back(*collider, _settings.Walkable, _settings.Loose);
    }
  }
  _dirtyTiles.clear();
  return jobs;
}

std::vector<TileData> NavMesh::Build(const std::vector<Job>& jobs) const {
  std::vector<TileData> tiles;
  for (const Job& job : jobs) tiles.push_back(_builder.Build(job.Tile, job.Solids));
  return tiles;
}

void NavMesh::TakeIn(std::vector<TileData> tiles, std::vector<Job> jobs) {
  // With nothing rebuilt, the revision stays as it is.
  if (tiles.empty()) return;
  for (std::size_t i = 0; i < tiles.size(); ++i) {
    TileBuilder::Install(std::move(tiles[i]), *_polygons);
    std::vector<Solid>& floors = jobs[i].Solids;
    std::erase_if(floors, [](const Solid& solid) { return !solid.IsFloor(); });
    _floorsByTile[IndexOf(jobs[i].Tile)] = std::move(floors);
  }
  // Only after the last tile is in, since islands run across tiles and the lookup depends on every
  // tile's polygon count.
  _islands.Survey();
  ++_revision;
}

void NavMesh::TakeInAside() {
  if (!_aside.valid()) return;
  // Waits if the build is not done, and leaves the future invalid, so the same result is not taken
  // in twice.
  std::vector<TileData> tiles = _aside.get();
  TakeIn(std::move(tiles), std::exchange(_asideJobs, {}));
}

}  // namespace kelvaro::navigation
