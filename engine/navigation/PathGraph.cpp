#include "engine/navigation/PathGraph.h"

#include "engine/navigation/NavMesh.h"

namespace kelvaro {

void PathGraph::Scan() {
  const navigation::GraphSettings settings{Area, Layers, Walkable, AgentRadius, AgentHeight};
  _mesh = std::make_shared<navigation::NavMesh>(settings);
}

void PathGraph::UpdateGraph(const Bounds& bounds) {
  if (_mesh) _mesh->MarkDirty(bounds);
}

void PathGraph::OnStart() {
  Scan();
}

void PathGraph::FixedUpdate() {
  if (_mesh) _mesh->RebuildDirty();
}

}  // namespace kelvaro
