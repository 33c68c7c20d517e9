// Steps every enabled path agent over the active graph.
//
// It is put together from DetourCrowd's corridors and avoidance rather than from its dtCrowd, which can neither let an
// agent through a jam nor hold one that stands, and which serves a thousand path requests too slowly.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/World.h"
#include "engine/navigation/CrowdMember.h"

namespace kelvaro {
class PathObstacle;
}

namespace kelvaro::navigation {

class Crowd : public System {
 public:
  std::unique_ptr<CrowdMember> NewMember() { return std::make_unique<CrowdMember>(_membersMade++); }
  void Join(CrowdMember& member) { _members.push_back(&member); }
  void Leave(CrowdMember& member);
  void Add(PathObstacle& obstacle) { _obstacles.push_back(&obstacle); }
  void Remove(PathObstacle& obstacle);

  void Step() override;

 private:
  /// False while there is nothing to walk on.
  bool FollowGraph();
  void PlanPaths();
  /// Tells the owners of what was shoved in this step how far.
  void HandOutShoves();

  std::vector<CrowdMember*> _members;
  unsigned _membersMade = 0;
  std::size_t _nextToPlan = 0;
  std::shared_ptr<const NavMesh> _mesh;
  int _revision = 0;
  BodyGrid _grid;
  std::vector<PathObstacle*> _obstacles;
  BodyGrid _obstacleGrid;
  Shoves _shoves;
  Avoidance _avoidance;
};

}  // namespace kelvaro::navigation
