// Turns the solids in one square of the world into Detour's polygons, by way of Recast's voxels.
#pragma once

#include <DetourNavMesh.h>

#include <span>

#include "engine/navigation/Detour.h"
#include "engine/navigation/Solid.h"

namespace kelvaro::navigation {

struct GraphSettings {
  Bounds Area;
  LayerMask Layers;
  LayerMask Walkable;
  float AgentRadius;
  float AgentHeight;
  /// Those of the layers whose solids may be shoved aside: the graph keeps the floor under them, but costly to cross.
  LayerMask Loose = 0;
};

/// The polygons under a loose solid and within an agent's radius of it. Walks go round them where there is room, and
/// cross them, shoving, only where there is none, so that nothing loose closes a way for good.
inline constexpr unsigned char ClutteredArea = 3;
/// What a polygon is flagged as: clear floor, or floor among loose things, which a straight line must not cut across.
inline constexpr unsigned short ClearFlag = 1;
inline constexpr unsigned short ClutteredFlag = 2;

/// Detour's data for one tile, made on any thread and added to the graph on the one that owns it.
struct TileData {
  Vec2i Tile{0};
  /// Null where none of the tile can be walked on, or where it could not be built.
  Owned<unsigned char> Data{nullptr, [](unsigned char* data) { dtFree(data); }};
  int Size = 0;
  bool Failed = false;
};

class TileBuilder {
 public:
  explicit TileBuilder(const GraphSettings& settings);

  float TileSize() const;
  /// How far from a solid the graph is changed by it.
  float Influence() const;
  /// Where the solids that shape a tile are: the tile and a border round it.
  Bounds Surroundings(Vec2i tile) const;

  /// Touches nothing but its arguments, so that tiles may be built away from the main thread.
  TileData Build(Vec2i tile, std::span<const Solid> solids) const;
  /// Puts the tile into `mesh` in place of what was there.
  static void Install(TileData tile, dtNavMesh& mesh);

 private:
  GraphSettings _settings;
  float _cellSize;
};

}  // namespace kelvaro::navigation
