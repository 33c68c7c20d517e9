#include "engine/navigation/TileBuilder.h"

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/navigation/Detour.h"

namespace kelvaro::navigation {
namespace {

// Across, in cells.
constexpr int RadiusCells = 2;
constexpr int TileCells = 32;
constexpr int BorderCells = RadiusCells + 2;
constexpr int FieldCells = TileCells + 2 * BorderCells;
constexpr float OutlineError = 1.1f;
constexpr int MergedRegionCells = 400;

// Upward, in voxels.
constexpr float VoxelHeight = 0.05f;
constexpr int ClimbVoxels = 5;
/// An obstacle no higher than this above a floor is part of that floor.
constexpr int FlushVoxels = 2;

/// Ramps are told from level floors so that no polygon bends from one onto the other.
enum Surface : unsigned char { Blocked = RC_NULL_AREA, LevelFloor, Ramp, Cluttered = ClutteredArea };

/// A box that only touches a cell's edge stays out of that cell.
constexpr float Hair = 1e-3f;

/// Fills whole columns, not only faces: the inside of a big box would otherwise be a room.
void Fill(rcContext& context, rcHeightfield& field, const Solid& solid) {
  const Vec3 origin = ToVec3(field.bmin);
  const Vec3 first = (solid.Extent().Min + Hair - origin) / field.cs;
  const Vec3 last = (solid.Extent().Max - Hair - origin) / field.cs;
  const Surface surface = !solid.IsFloor() ? Blocked : solid.IsSloped() ? Ramp : LevelFloor;
  const auto voxel = [&](float height) { return ClampedIndex((height - origin.y) / VoxelHeight, RC_SPAN_MAX_HEIGHT); };

  for (int z = ClampedIndex(first.z, FieldCells); z <= ClampedIndex(last.z, FieldCells); ++z) {
    for (int x = ClampedIndex(first.x, FieldCells); x <= ClampedIndex(last.x, FieldCells); ++x) {
      const Vec3 middle = origin + (Vec3(x, 0, z) + 0.5f) * field.cs;
      const auto span = solid.SpanAt(middle.x, middle.z, field.cs / 2 - Hair);
      if (!span) continue;
      const int top = voxel(span->Top - Hair) + 1;
      rcAddSpan(&context, field, x, z, std::min(voxel(span->Bottom), top - 1), top, surface, FlushVoxels);
    }
  }
}

/// Marks the floor that a loose solid stands on, and as far round it as an agent's radius reaches.
void MarkCluttered(rcContext& context, const Solid& solid, float radius, rcCompactHeightfield& open) {
  const Vec3 reach(radius, ClimbVoxels * VoxelHeight, radius);
  const Vec3 low = solid.Extent().Min - reach;
  const Vec3 high = solid.Extent().Max + Vec3(radius, 0, radius);
  rcMarkBoxArea(&context, Raw(low), Raw(high), Cluttered, open);
}

/// The loose solids are marked on the floor once it has been traced.
bool Trace(rcContext& context, rcHeightfield& field, int headroom, std::span<const Solid> solids, float radius,
           rcPolyMesh& polygons) {
  const Owned<rcCompactHeightfield> open(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
  const Owned<rcContourSet> outlines(rcAllocContourSet(), rcFreeContourSet);
  rcFilterWalkableLowHeightSpans(&context, headroom, field);
  if (!rcBuildCompactHeightfield(&context, headroom, ClimbVoxels, field, *open) ||
      !rcErodeWalkableArea(&context, RadiusCells, *open)) {
    return false;
  }
  for (const Solid& solid : solids) {
    if (solid.IsLoose()) MarkCluttered(context, solid, radius, *open);
  }
  return rcBuildDistanceField(&context, *open) && rcBuildRegions(&context, *open, BorderCells, 0, MergedRegionCells) &&
         rcBuildContours(&context, *open, OutlineError, 0, *outlines) &&
         (outlines->nconts == 0 || rcBuildPolyMesh(&context, *outlines, DT_VERTS_PER_POLYGON, polygons));
}

/// Detour's data for the traced polygons.
TileData Pack(rcPolyMesh& polygons, Vec2i tile, const GraphSettings& settings) {
  // Detour's queries skip a polygon without flags.
  for (int i = 0; i < polygons.npolys; ++i) {
    polygons.flags[i] = polygons.areas[i] == Cluttered ? ClutteredFlag : ClearFlag;
  }
  dtNavMeshCreateParams params{};
  params.verts = polygons.verts;
  params.vertCount = polygons.nverts;
  params.polys = polygons.polys;
  params.polyFlags = polygons.flags;
  params.polyAreas = polygons.areas;
  params.polyCount = polygons.npolys;
  params.nvp = polygons.nvp;
  params.tileX = tile.x;
  params.tileY = tile.y;
  rcVcopy(params.bmin, polygons.bmin);
  rcVcopy(params.bmax, polygons.bmax);
  params.walkableHeight = settings.AgentHeight;
  params.walkableRadius = settings.AgentRadius;
  params.walkableClimb = ClimbVoxels * VoxelHeight;
  params.cs = polygons.cs;
  params.ch = polygons.ch;

  unsigned char* data = nullptr;
  TileData packed{.Tile = tile};
  packed.Failed = !dtCreateNavMeshData(&params, &data, &packed.Size);
  packed.Data.reset(data);
  return packed;
}

}  // namespace

TileBuilder::TileBuilder(const GraphSettings& settings)
    : _settings(settings), _cellSize(settings.AgentRadius / RadiusCells) {}

float TileBuilder::TileSize() const {
  return TileCells * _cellSize;
}

float TileBuilder::Influence() const {
  return (RadiusCells + 1) * _cellSize;
}

Bounds TileBuilder::Surroundings(Vec2i tile) const {
  const Vec3 corner = _settings.Area.Min + Vec3(tile.x, 0, tile.y) * TileSize();
  const Vec3 border(BorderCells * _cellSize, _settings.AgentHeight, BorderCells * _cellSize);
  return {corner - border, corner + Vec3(TileSize(), _settings.Area.Size().y, TileSize()) + border};
}

TileData TileBuilder::Build(Vec2i tile, std::span<const Solid> solids) const {
  if (std::ranges::none_of(solids, &Solid::IsFloor)) return {.Tile = tile};
  rcContext context(false);
  const Bounds bounds = Surroundings(tile);
  const Owned<rcHeightfield> field(rcAllocHeightfield(), rcFreeHeightField);
  rcCreateHeightfield(&context, *field, FieldCells, FieldCells, Raw(bounds.Min), Raw(bounds.Max), _cellSize,
                      VoxelHeight);

  // Floors go first: Recast would make the top of an obstacle walkable if a floor were merged in beneath it. What is
  // loose leaves the floor under it.
  for (const bool floors : {true, false}) {
    for (const Solid& solid : solids) {
      if (!solid.IsLoose() && solid.IsFloor() == floors) Fill(context, *field, solid);
    }
  }

  const Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
  const int headroom = static_cast<int>(std::lround(_settings.AgentHeight / VoxelHeight));
  if (!Trace(context, *field, headroom, solids, _settings.AgentRadius, *polygons))
    return {.Tile = tile, .Failed = true};
  return polygons->npolys == 0 ? TileData{.Tile = tile} : Pack(*polygons, tile, _settings);
}

void TileBuilder::Install(TileData tile, dtNavMesh& mesh) {
  mesh.removeTile(mesh.getTileRefAt(tile.Tile.x, tile.Tile.y, 0), nullptr, nullptr);
  const bool added =
      !tile.Data || dtStatusSucceed(mesh.addTile(tile.Data.get(), tile.Size, DT_TILE_FREE_DATA, 0, nullptr));
  // The mesh frees what it took.
  if (added) tile.Data.release();
  if (tile.Failed || !added) Log::Error("tile {}, {} of the path graph could not be built", tile.Tile.x, tile.Tile.y);
}

}  // namespace kelvaro::navigation
