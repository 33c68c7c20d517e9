// Walks its node over the path graph, among other agents. It always gets as near to its destination as can be.
#pragma once

#include <memory>

#include "engine/core/Node.h"

namespace kelvaro {

namespace navigation {
class CrowdMember;
}

/// Disabled, it leaves the crowd and the node may be put anywhere. It follows the node when the game moves it.
class PathAgent : public Component {
 public:
  PathAgent();
  ~PathAgent() override;

  float MaxSpeed = 2;
  float StopDistance = 0.1f;
  float Radius = 0.25f;

  /// On arrival it turns to face along `facing`, unless that is zero. Clears "reached" at once.
  void SetDestination(Vec3 destination, Vec3 facing = Vec3(0));
  /// Also clears the path.
  void Teleport(Vec3 position);

  bool PathPending() const;
  bool HasPath() const;
  /// Holds until the next destination. An agent that others have stopped close to the end reports it a second late.
  bool ReachedEndOfPath() const;
  /// Reached, or stopped close to the end by other agents.
  bool ReachedCrowdedEndOfPath() const;
  /// Zero unless it is walking.
  Vec3 DesiredVelocity() const;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void FixedUpdate() override;
  void Update() override;
  void FollowNode();
  void NoteNode();

  std::unique_ptr<navigation::CrowdMember> _member;
  // The node as this last left it. Any difference is the game's doing.
  Vec3 _shownPosition{0};
  Quat _shownRotation = NoRotation;
};

}  // namespace kelvaro
