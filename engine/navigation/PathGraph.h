// The walkable graph, built in tiles from the colliders. One per scene.
#pragma once

#include "engine/physics/Collider.h"

namespace kelvaro {

class PathGraph : public Component {
 public:
  static inline Handle<PathGraph> Active;

  /// The part of the world that is scanned.
  Bounds Area;
  LayerMask Layers = AllLayers;
  float AgentRadius = 0.25f;
  float AgentHeight = 1.2f;

  /// Rebuilds all of it, now. The graph also scans by itself when it starts.
  void Scan();
  /// Queues a rebuild of `bounds` from the colliders that are there when it is applied, by the next physics step.
  void UpdateGraph(const Bounds& bounds);
};

}  // namespace kelvaro
