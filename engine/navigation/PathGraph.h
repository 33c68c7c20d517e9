// The walkable graph, built in tiles from the colliders. One per scene.
#pragma once

#include <memory>
#include <vector>

#include "engine/physics/Collider.h"

namespace kelvaro {

namespace navigation {
class NavMesh;
}

class PathGraph : public Component {
 public:
  static inline Handle<PathGraph> Active;

  /// The part of the world that is scanned.
  Bounds Area;
  /// The colliders that are in the way or underfoot.
  LayerMask Layers = AllLayers;
  /// Those of them whose tops are walked on: floors and ramps, but not tables.
  LayerMask Walkable = AllLayers;
  /// Those of them that agents shove aside: walked round where there is room, crossed where there is none.
  LayerMask Loose = 0;
  float AgentRadius = 0.25f;
  float AgentHeight = 1.2f;

  /// Rebuilds all of it, now. The graph also scans by itself when it starts.
  void Scan();
  /// Queues a rebuild of `bounds` from the colliders that are there at the next physics step. It is built off the main
  /// thread and taken in at the step after, so that a frame that changes the graph costs no more than one of play;
  /// agents steer round what came meanwhile.
  void UpdateGraph(const Bounds& bounds);
  /// Makes the queued rebuilds now, with those under way.
  void ApplyUpdates();

  /// Points along the walk from `from` to as near `to` as can be, ending there. Without a graph, just `to`.
  std::vector<Vec3> FindPath(Vec3 from, Vec3 to) const;

  /// Null until the first scan. For navigation's own use.
  const std::shared_ptr<navigation::NavMesh>& Mesh() const { return _mesh; }

 private:
  void OnCreate() override { Active = this; }
  void OnStart() override;
  void FixedUpdate() override;

  std::shared_ptr<navigation::NavMesh> _mesh;
};

}  // namespace kelvaro
