#include "engine/navigation/Crowd.h"

#include <algorithm>

#include "engine/navigation/PathGraph.h"
#include "engine/navigation/PathObstacle.h"

namespace kelvaro::navigation {
namespace {

/// A count, not a time, so that the same seed gives the same game on any machine.
constexpr int PlansPerStep = 20;
/// Of those, the most for walks that can still be followed for now. A rebuilt tile in a busy store cuts a hundred of
/// them at once: they are planned again over a few tenths of a second rather than in a few costly steps.
constexpr int BetterPlansPerStep = 5;

}  // namespace

void Crowd::Leave(CrowdMember& member) {
  std::erase(_members, &member);
  for (CrowdMember* other : _members) other->Forget(member.GetBody());
  member.LeaveGraph();
}

void Crowd::Remove(PathObstacle& obstacle) {
  std::erase(_obstacles, &obstacle);
  for (CrowdMember* member : _members) member->Forget(obstacle.GetBody());
}

void Crowd::Step() {
  if (!FollowGraph()) return;
  _obstacleGrid.Clear();
  bool newObstacles = false;
  for (PathObstacle* obstacle : _obstacles) {
    newObstacles |= obstacle->Refresh();
    _obstacleGrid.Add(obstacle->GetBody());
  }
  _grid.Clear();
  for (CrowdMember* member : _members) {
    if (!member->OnGraph()) member->EnterGraph(*_mesh);
    _grid.Add(member->GetBody());
  }
  PlanPaths();
  for (CrowdMember* member : _members) {
    member->Step(*_mesh, {_grid, _obstacleGrid, _shoves, newObstacles}, _avoidance);
  }
  HandOutShoves();
}

bool Crowd::FollowGraph() {
  const std::shared_ptr<const NavMesh> mesh = PathGraph::Active ? PathGraph::Active->Mesh() : nullptr;
  if (mesh != _mesh) {
    for (CrowdMember* member : _members) member->LeaveGraph();
  } else if (mesh && mesh->Revision() != _revision) {
    for (CrowdMember* member : _members) member->ReviewGraph(*mesh);
  }
  _mesh = mesh;
  _revision = mesh ? mesh->Revision() : 0;
  return mesh && !mesh->GetIslands().Empty();
}

void Crowd::HandOutShoves() {
  if (_shoves.Empty()) return;
  // An owner may move any obstacle, or take it away.
  std::vector<std::pair<Handle<PathObstacle>, Vec3>> shoved;
  for (PathObstacle* obstacle : _obstacles) {
    if (const auto shove = _shoves.Of(obstacle->GetBody())) shoved.emplace_back(obstacle, *shove);
  }
  _shoves.Clear();
  for (const auto& [obstacle, shove] : shoved) {
    if (obstacle && obstacle->IsRunning()) obstacle->Shove(shove);
  }
}

void Crowd::PlanPaths() {
  // Those who stand waiting go first. The turn goes round, so that nobody waits for ever.
  int budget = PlansPerStep;
  for (const auto needsPlan : {&CrowdMember::WaitsForPlan, &CrowdMember::WantsBetterPlan}) {
    if (needsPlan == &CrowdMember::WantsBetterPlan) budget = std::min(budget, BetterPlansPerStep);
    for (std::size_t asked = 0; asked < _members.size() && budget > 0; ++asked) {
      if (_nextToPlan >= _members.size()) _nextToPlan = 0;
      CrowdMember& member = *_members[_nextToPlan++];
      if (!(member.*needsPlan)()) continue;
      member.Plan(*_mesh);
      --budget;
    }
  }
}

}  // namespace kelvaro::navigation
