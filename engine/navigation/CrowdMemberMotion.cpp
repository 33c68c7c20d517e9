// What a member of the crowd does in one physics step.
#include <algorithm>

#include "engine/core/Time.h"
#include "engine/navigation/CrowdMember.h"
#include "engine/navigation/Detour.h"

namespace kelvaro::navigation {
namespace {

constexpr float Delta = Time::FixedDelta;

// Looking about is most of the cost of a crowd, and need not be done in every step.
constexpr unsigned StepsPerThought = 5;
constexpr unsigned StepsPerStraightening = 25;

constexpr float SecondsToFullSpeed = 0.125f;
/// Near the end, the speed is that which would cover the rest in this time, plus a creep.
constexpr float BrakingSeconds = 0.2f;
constexpr float CreepSpeed = 0.3f;

/// Within this of its stop, an agent that is held up has arrived. The nearer it is, the sooner it accepts that.
constexpr float CrowdedReach = 1.5f;
constexpr float PatienceAtStop = 0.2f;
constexpr float PatiencePerMetre = 0.6f;
/// Longer than turning round at full speed takes.
constexpr float PatienceAlone = 3;
constexpr float SettlingSeconds = 1;
/// Elsewhere, it passes through the others for a while.
constexpr float PatienceOnTheWay = 1;
/// An obstacle nearer than this to the rim of an agent that gets nowhere is what holds it up.
constexpr float Touching = 0.1f;

/// How far and how fast one who stands makes room for another who stands.
constexpr float Leash = 0.2f;
constexpr float ShuffleSpeed = 0.5f;
constexpr float SlideSpeed = 3;

/// The share of a turn that is made in one step.
constexpr float TurnShare = 0.18f;
constexpr float HeadingSteadiness = 0.5f;
constexpr float MaxTurn = 720 * Delta;

Vec3 Limited(Vec3 vector, float maxLength) {
  const float length = glm::length(vector);
  return length > maxLength ? vector * (maxLength / length) : vector;
}

}  // namespace

void CrowdMember::Step(const NavMesh& mesh, const Surroundings& around, Avoidance& avoidance) {
  const bool rethink = ++_steps % StepsPerThought == 0;
  if (rethink) _neighbours = _body.Ghost ? Neighbours() : around.Agents.Around(_body);
  // One that is put down may land on anybody.
  if (rethink || around.NewObstacles) _obstacles = around.Obstacles.Around(_body);

  _body.Walking = _state == State::Walking;
  if (_body.Walking) {
    Steer(mesh, avoidance, rethink);
    Walk(mesh, around.Shoved);
  } else {
    Stand(mesh);
  }
  UpdatePose();
}

void CrowdMember::Steer(const NavMesh& mesh, Avoidance& avoidance, bool rethink) {
  if (_steps % StepsPerStraightening == 0) _route.Straighten(mesh);
  const bool atCorner = glm::length(_route.ToCorner()) < _maxSpeed * Delta * StepsPerThought;
  if (rethink || atCorner) _route.LookAhead(mesh);

  std::optional<Vec3> waypoint = _holdUp.Waypoint();
  if (waypoint && FlatDistance(_body.Position, *waypoint) < _body.Radius) {
    _holdUp.Reached();
    waypoint = _holdUp.Waypoint();
  }
  const Vec3 toCorner = waypoint ? Flat(*waypoint - _body.Position) : _route.ToCorner();
  const float speed = std::min(_maxSpeed, _route.Remaining() / BrakingSeconds + CreepSpeed);
  _body.Wish = IsZero(toCorner) ? Vec3(0) : glm::normalize(toCorner) * speed;
  // A way round an obstacle, or through it, is a steer of its own.
  if (rethink) {
    _swerve = avoidance.Swerve(_body, _neighbours, _obstacles, _route.Remaining(), _holdUp.MindsObstacles());
  }

  const Vec3 wanted = Limited(_body.Wish + _swerve, speed);
  _body.Velocity += Limited(wanted - _body.Velocity, _maxSpeed * Delta / SecondsToFullSpeed);
  _body.Velocity = Limited(_body.Velocity, _maxSpeed);
}

void CrowdMember::Walk(const NavMesh& mesh, Shoves& shoves) {
  if (_route.Remaining() <= _stopDistance) return Stop(IsZero(_slide) ? State::Arrived : State::Walking);
  const Vec3 before = _body.Position;
  Move(mesh, Limited(_body.Velocity + Separation(_maxSpeed), _maxSpeed) * Delta);
  KeepClear(mesh, &shoves);
  WatchProgress(mesh, _body.Position - before);
}

void CrowdMember::WatchProgress(const NavMesh& mesh, Vec3 moved) {
  if (IsZero(_body.Wish)) return;
  _holdUp.Walked(glm::dot(moved, _body.Wish) / glm::dot(_body.Wish, _body.Wish));

  const float shortOfStop = _route.Remaining() - _stopDistance;
  if (shortOfStop < CrowdedReach) _cameClose = true;
  if (_cameClose) {
    _holdUp.StopPassing();
    const float patience = PatienceAtStop + PatiencePerMetre * std::min(shortOfStop, CrowdedReach);
    const bool alone = _neighbours.All().empty() && _obstacles.All().empty();
    if (_holdUp.Delay() > (alone ? PatienceAlone : patience)) Stop(State::HeldUp);
  } else if (_holdUp.Delay() > PatienceOnTheWay) {
    GetPast(mesh);
  }
  _body.Ghost = _holdUp.Ghost();
}

void CrowdMember::GetPast(const NavMesh& mesh) {
  // Pressed against an obstacle, it goes round by the obstacle's rim where the graph leaves room. If even a ghost gets
  // nowhere, the fault is the route's, or that of an obstacle in the way. The graph does not know obstacles, so a new
  // plan leads into the same one again: it goes through it, where it fills the way or where going round failed.
  const bool evenAsGhost = _body.Ghost;
  if (evenAsGhost) _route.MarkStale();
  const Body* holder = HeldUpBy();
  _holdUp.GetPast(holder && _holdUp.MayGoRound() ? WayRound(mesh, *holder) : std::vector<Vec3>(), evenAsGhost);
}

const Body* CrowdMember::HeldUpBy() const {
  for (const Body* obstacle : _obstacles.All()) {
    const Vec3 toObstacle = Flat(obstacle->Position - _body.Position);
    const bool close =
        glm::length(toObstacle) < _body.Radius + obstacle->Radius + Touching && OnOneFloor(*obstacle, _body);
    if (!obstacle->Pushable && close && glm::dot(toObstacle, _body.Wish) > 0) return obstacle;
  }
  return nullptr;
}

std::vector<Vec3> CrowdMember::WayRound(const NavMesh& mesh, const Body& obstacle) const {
  const float rim = _body.Radius + obstacle.Radius + Touching;
  const Vec3 centre(obstacle.Position.x, _body.Position.y, obstacle.Position.z);
  const Vec3 out = Flat(_body.Position - centre);
  const Vec3 bearing = IsZero(out) ? _tieBreak : glm::normalize(out);
  // The side that turns it least first, and all the way to the far side.
  const float first = glm::dot(Yaw(90) * bearing, _body.Wish) >= 0 ? 1.0f : -1.0f;
  for (const float side : {first, -first}) {
    const auto onRim = [&](float degrees) { return centre + Yaw(side * degrees) * bearing * rim; };
    if (_route.Sees(mesh, {onRim(45), onRim(90), onRim(135), onRim(180)})) return {onRim(180), onRim(90)};
  }
  return {};
}

void CrowdMember::Stop(State state) {
  _state = state;
  _body.Velocity = _body.Wish = Vec3(0);
  _body.Ghost = !_onGraph;
  _post = _body.Position;
  _holdUp = {};
  _settling = 0;
}

void CrowdMember::Stand(const NavMesh& mesh) {
  _body.Velocity = _body.Wish = Vec3(0);
  if (_state == State::HeldUp) {
    _settling += Delta;
    if (_settling > SettlingSeconds) _state = State::Arrived;
  }
  const Vec3 strayed = Flat(_body.Position - _post);
  const Vec3 move = Limited(strayed + Separation(ShuffleSpeed) * Delta, Leash) - strayed;
  if (!IsZero(move)) Move(mesh, move);
  // No leash holds it inside something that has come to stand on it.
  _post += KeepClear(mesh, nullptr);
}

Vec3 CrowdMember::Separation(float maxSpeed) const {
  if (_body.Ghost) return Vec3(0);
  return Limited(Avoidance::Separation(_body, _neighbours, _tieBreak) / Delta, maxSpeed);
}

Vec3 CrowdMember::KeepClear(const NavMesh& mesh, Shoves* shoves) {
  const bool shoving = _body.Walking && _body.Ghost && _onGraph;
  const Vec3 move = Avoidance::Clearance(_body, _obstacles, _tieBreak, shoving ? shoves : nullptr, _holdUp.Squeezes());
  if (IsZero(move)) return move;
  const Vec3 before = _body.Position;
  Move(mesh, move);
  return Flat(_body.Position - before);
}

void CrowdMember::Move(const NavMesh& mesh, Vec3 move) {
  _route.Move(mesh, move);
  _body.Position = _route.Footing(mesh);
}

void CrowdMember::UpdatePose() {
  _previousPose = _pose;
  _slide -= Limited(_slide, SlideSpeed * Delta);
  _pose.Position = _body.Position + _slide;

  float wanted = _pose.Yaw;
  if (_state == State::HeldUp || _state == State::Arrived) {
    wanted = _finalYaw.value_or(wanted);
  } else if (!IsZero(_body.Velocity)) {
    // With a share of the wish in it, the heading does not wag while the agent shuffles in a jam.
    wanted = YawOf(_body.Velocity + _body.Wish * HeadingSteadiness);
  }
  _pose.Yaw += std::clamp(DeltaAngle(_pose.Yaw, wanted) * TurnShare, -MaxTurn, MaxTurn);
}

}  // namespace kelvaro::navigation
