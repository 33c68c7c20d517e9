// Keeps agents out of each other: by steering round those ahead, and by easing apart those that overlap.
#pragma once

#include <DetourObstacleAvoidance.h>

#include "engine/navigation/Body.h"

namespace kelvaro::navigation {

class Avoidance {
 public:
  Avoidance();

  /// What to add to the body's wish so as to miss the neighbours that it could meet within `distance`.
  Vec3 Swerve(const Body& body, const Neighbours& neighbours, float distance);

  /// The move that takes the body out of its neighbours. Those who stand do not yield to those who walk.
  static Vec3 Separation(const Body& body, const Neighbours& neighbours, Vec3 tieBreak);

 private:
  dtObstacleAvoidanceQuery _query;
};

}  // namespace kelvaro::navigation
