// The polygons of one scan of the path graph, kept up to date tile by tile.
#pragma once

#include <set>
#include <vector>

#include "engine/navigation/Islands.h"
#include "engine/navigation/TileBuilder.h"

namespace kelvaro::navigation {

class NavMesh {
 public:
  /// Builds every tile from the colliders that are there now.
  explicit NavMesh(const GraphSettings& settings);

  void MarkDirty(const Bounds& bounds);
  /// Rebuilds each tile that was marked, once.
  void RebuildDirty();
  /// Goes up with every rebuild.
  int Revision() const { return _revision; }

  /// `point` of the graph, put onto the collider beneath it: the polygons are only true to within a voxel or two.
  Vec3 OnFloor(Vec3 point) const;

  const GraphSettings& Settings() const { return _settings; }
  const Islands& GetIslands() const { return _islands; }
  dtNavMesh& Polygons() const { return *_polygons; }
  dtNavMeshQuery& Query() const { return *_query; }
  const dtQueryFilter* Filter() const { return &_filter; }
  /// Passes only where nothing loose stands, so that a straight line does not cut across what a walk goes round.
  const dtQueryFilter* ClearFilter() const { return &_clearFilter; }

 private:
  Vec2i TileAt(Vec3 point) const;
  int IndexOf(Vec2i tile) const { return tile.y * _tileCounts.x + tile.x; }
  void Rebuild(Vec2i tile);

  GraphSettings _settings;
  TileBuilder _builder;
  Vec2i _tileCounts;
  Owned<dtNavMesh> _polygons{dtAllocNavMesh(), dtFreeNavMesh};
  Owned<dtNavMeshQuery> _query{dtAllocNavMeshQuery(), dtFreeNavMeshQuery};
  dtQueryFilter _filter;
  dtQueryFilter _clearFilter;
  Islands _islands{*_polygons};
  std::vector<std::vector<Solid>> _floorsByTile;
  std::set<int> _dirtyTiles;
  int _revision = 0;
};

}  // namespace kelvaro::navigation
