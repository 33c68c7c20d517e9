// Walks its node over the path graph, among other agents. It always gets as near to its destination as can be.
#pragma once

#include "engine/core/Node.h"

namespace kelvaro {

/// Disabled, it leaves the crowd and the node may be put anywhere. It follows the node when the game moves it.
class PathAgent : public Component {
 public:
  float MaxSpeed = 2;
  float StopDistance = 0.1f;
  float Radius = 0.25f;

  /// On arrival it turns to face along `facing`, unless that is zero. Clears "reached" at once.
  void SetDestination(Vec3 destination, Vec3 facing = Vec3(0));
  /// Also clears the path.
  void Teleport(Vec3 position);

  bool PathPending() const;
  bool HasPath() const;
  bool ReachedEndOfPath() const;
  /// Reached, or stopped close to the end by other agents.
  bool ReachedCrowdedEndOfPath() const;
  Vec3 DesiredVelocity() const;
};

}  // namespace kelvaro
