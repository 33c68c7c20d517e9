/*
 * Owns the current mesh and passes scans, updates and path queries on to it. Until the first scan
 * there is none, and updates do nothing.
 */
#include "engine/navigation/PathGraph.h"

#include "engine/navigation/Route.h"
#include "engine/navigation/Spots.h"

namespace kelvaro {

void PathGraph::Scan() {
  const navigation::GraphSettings settings{Area, Layers, Walkable, AgentRadius, AgentHeight, Loose};
  // The settings are copied, so later changes to the fields wait for the next scan. Whoever shares
  // the old mesh keeps it alive.
  _mesh = std::make_shared<navigation::NavMesh>(settings);
}

void PathGraph::UpdateGraph(const Bounds& bounds) {
  if (_mesh) _mesh->MarkDirty(bounds);
}

void PathGraph::ApplyUpdates() {
  if (_mesh) _mesh->RebuildDirty();
}

std::vector<Vec3> PathGraph::FindPath(Vec3 from, Vec3 to) const {
  if (!_mesh || _mesh->GetIslands().Empty()) return {to};
  navigation::Route route;
  // The route must have a foothold to start from before it can plan.
  route.Reset(navigation::FindFoothold(*_mesh, from));
  route.Plan(*_mesh, to);
  return route.Waypoints(*_mesh);
}

void PathGraph::FixedUpdate() {
  if (_mesh) _mesh->RebuildDirtyAside();
}

void PathGraph::OnStart() {
  Scan();
}

}  // namespace kelvaro
