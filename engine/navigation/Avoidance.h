// Keeps agents out of each other: by steering round those ahead, and by easing apart those that overlap.
#pragma once

#include <DetourObstacleAvoidance.h>

#include "engine/navigation/Body.h"

namespace kelvaro::navigation {

class Avoidance {
 public:
  Avoidance();

  /// What to add to the body's wish so as to miss the neighbours and obstacles that it could meet within `distance`.
  /// Where it has a way past the obstacles of its own, it need not `mindObstacles`.
  Vec3 Swerve(const Body& body, const Neighbours& neighbours, const Neighbours& obstacles, float distance,
              bool mindObstacles);

  /// The move that takes the body out of its neighbours. Those who stand do not yield to those who walk.
  static Vec3 Separation(const Body& body, const Neighbours& neighbours, Vec3 tieBreak);

  /// The move that takes the body wholly out of the obstacles. Given `shoves`, it pushes the pushable ones back by
  /// half of it, and notes there how far; one that `squeezes` goes through those that are not pushable.
  static Vec3 Clearance(const Body& body, const Neighbours& obstacles, Vec3 tieBreak, Shoves* shoves, bool squeezes);

 private:
  dtObstacleAvoidanceQuery _query;
};

}  // namespace kelvaro::navigation
