#include "engine/navigation/Avoidance.h"

#include "engine/navigation/Detour.h"

namespace kelvaro::navigation {
namespace {

constexpr dtObstacleAvoidanceParams Sampling{.velBias = 0.5f,
                                             .weightDesVel = 2,
                                             .weightCurVel = 0.75f,
                                             .weightSide = 0.75f,
                                             .weightToi = 2.5f,
                                             .horizTime = 1.2f,
                                             .adaptiveDivs = 5,
                                             .adaptiveRings = 2,
                                             .adaptiveDepth = 2};
/// The share of an overlap that is undone in one step.
constexpr float Firmness = 0.7f;

}  // namespace

Avoidance::Avoidance() {
  // Room for every neighbour and every obstacle, or in a crowd the obstacles would drop out of steering.
  _query.init(2 * Neighbours::Capacity, 1);
}

Vec3 Avoidance::Swerve(const Body& body, const Neighbours& neighbours, const Neighbours& obstacles, float distance,
                       bool mindObstacles) {
  if (IsZero(body.Wish)) return Vec3(0);
  _query.reset();
  // Obstacles first: were the query ever full, a neighbour left out would still steer round this one.
  for (const Neighbours* group : {&obstacles, &neighbours}) {
    for (const Body* other : group->All()) {
      // One that passes through a jam goes at what it can shove, or it would never touch it.
      if (group == &obstacles && (!mindObstacles || (body.Ghost && other->Pushable))) continue;
      const Vec3 toOther = Flat(other->Position - body.Position);
      const bool ahead = glm::dot(toOther, body.Wish) > 0;
      if (!ahead || glm::length(toOther) > distance + body.Radius + other->Radius) continue;
      _query.addCircle(Raw(other->Position), other->Radius, Raw(other->Velocity), Raw(other->Wish));
    }
  }
  if (_query.getObstacleCircleCount() == 0) return Vec3(0);

  Vec3 velocity(0);
  _query.sampleVelocityAdaptive(Raw(body.Position), body.Radius, glm::length(body.Wish), Raw(body.Velocity),
                                Raw(body.Wish), Raw(velocity), &Sampling);
  return velocity - body.Wish;
}

Vec3 Avoidance::Separation(const Body& body, const Neighbours& neighbours, Vec3 tieBreak) {
  Vec3 move(0);
  for (const Body* other : neighbours.All()) {
    if (other->Ghost || (other->Walking && !body.Walking)) continue;
    const Vec3 away = Flat(body.Position - other->Position);
    const float overlap = body.Radius + other->Radius - glm::length(away);
    if (overlap <= 0 || !OnOneFloor(body, *other)) continue;
    const float share = other->Walking == body.Walking ? 0.5f : 1;
    move += (IsZero(away) ? tieBreak : glm::normalize(away)) * (overlap * share * Firmness);
  }
  return move;
}

Vec3 Avoidance::Clearance(const Body& body, const Neighbours& obstacles, Vec3 tieBreak, Shoves* shoves, bool squeezes) {
  // One after another, so that a pile of boxes pushes no harder than one box.
  Vec3 position = body.Position;
  for (const Body* obstacle : obstacles.All()) {
    if (squeezes && !obstacle->Pushable) continue;
    const Vec3 away = Flat(position - obstacle->Position);
    const float overlap = body.Radius + obstacle->Radius - glm::length(away);
    if (overlap <= 0 || !OnOneFloor(body, *obstacle)) continue;
    const Vec3 out = IsZero(away) ? tieBreak : glm::normalize(away);
    const bool shoved = shoves && obstacle->Pushable;
    if (shoved) shoves->Add(*obstacle, -out * (overlap / 2));
    position += out * (shoved ? overlap / 2 : overlap);
  }
  return position - body.Position;
}

}  // namespace kelvaro::navigation
