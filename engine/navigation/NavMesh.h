// The polygons of one scan of the path graph, kept up to date tile by tile.
#pragma once

#include <future>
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
  /// Rebuilds each tile that was marked, once, now: with those that were being built aside.
  void RebuildDirty();
  /// Takes in the tiles that were being built aside, and sets those marked since to be built aside, off this thread.
  /// Called once a physics step, so that a tile lags the world by one step on any machine and the game stays
  /// repeatable.
  void RebuildDirtyAside();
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
  struct Job {
    Vec2i Tile;
    std::vector<Solid> Solids;
  };

  /// What shapes each marked tile now, gathered on this thread, which owns the colliders.
  std::vector<Job> TakeDirty();
  std::vector<TileData> Build(const std::vector<Job>& jobs) const;
  void TakeIn(std::vector<TileData> tiles, std::vector<Job> jobs);
  void TakeInAside();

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
  /// Being built aside. Last, so that it is waited for before what the building reads goes.
  std::vector<Job> _asideJobs;
  std::future<std::vector<TileData>> _aside;
};

}  // namespace kelvaro::navigation
