// Turns the solids in one square of the world into Detour's polygons, by way of Recast's voxels.
#pragma once

#include <DetourNavMesh.h>

#include <span>

#include "engine/navigation/Solid.h"

namespace kelvaro::navigation {

struct GraphSettings {
  Bounds Area;
  LayerMask Layers;
  LayerMask Walkable;
  float AgentRadius;
  float AgentHeight;
};

class TileBuilder {
 public:
  explicit TileBuilder(const GraphSettings& settings);

  float TileSize() const;
  /// How far from a solid the graph is changed by it.
  float Influence() const;
  /// Where the solids that shape a tile are: the tile and a border round it.
  Bounds Surroundings(Vec2i tile) const;

  /// Adds the tile to `mesh`, unless none of it can be walked on.
  void Build(Vec2i tile, std::span<const Solid> solids, dtNavMesh& mesh) const;

 private:
  GraphSettings _settings;
  float _cellSize;
};

}  // namespace kelvaro::navigation
