#include "engine/navigation/PathObstacle.h"

#include "engine/core/Time.h"
#include "engine/navigation/Crowd.h"

namespace kelvaro {

Vec3 PathObstacle::TakeShove() {
  return std::exchange(_body.Shoved, Vec3(0));
}

void PathObstacle::Refresh() {
  const Vec3 position = Position();
  _body.Velocity = Flat(position - _body.Position) / Time::FixedDelta;
  _body.Position = position;
  _body.Radius = Radius;
  _body.Pushable = Pushable;
}

void PathObstacle::OnEnable() {
  _body = {.Position = Position(), .Ghost = false};
  World::Use<navigation::Crowd>().Add(*this);
}

void PathObstacle::OnDisable() {
  World::Use<navigation::Crowd>().Remove(*this);
}

}  // namespace kelvaro
