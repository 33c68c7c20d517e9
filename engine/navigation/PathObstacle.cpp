#include "engine/navigation/PathObstacle.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/navigation/Crowd.h"
#include "engine/navigation/PathGraph.h"

namespace kelvaro {
namespace {

/// Less than this in a physics step is standing still.
constexpr float StillStep = 0.002f;
/// Standing still for this long is rest. A crowd that shoves a box now and then does not let it rest, so the graph
/// is not rebuilt at every shove; the agents steer round it meanwhile.
constexpr float RestSeconds = 0.5f;
/// Rest within about a box's width of where the graph has it is not somewhere new: the graph keeps walks off the floor
/// round where it was, and the agents steer round the body itself, or shove it aside. Each new place rebuilds the tiles
/// under the old and the new, and sends every walk through them to be planned again, which a crowd that keeps shoving
/// boxes pays for. One that is not shoved aside, though, must be where the graph has it, or walks planned round where
/// it was lead into it. (The two corners each move as far as the box, so these are twice the distance.)
constexpr float CarvedTolerance = 1;
constexpr float UnpushableTolerance = 0.1f;

/// Shoves refused for this long make it one that cannot be pushed: agents walk round it, or through it where it fills
/// the way, as they do somebody who stands. For this long, since what holds it may be gone by then.
constexpr float RefusalSeconds = 0.5f;
constexpr float UnpushableSeconds = 5;

float Apart(const Bounds& one, const Bounds& other) {
  return glm::distance(one.Min, other.Min) + glm::distance(one.Max, other.Max);
}

}  // namespace

bool PathObstacle::Refresh() {
  const Vec3 position = Position();
  const bool joined = _body.Ghost && Minded;
  if (position != _body.Position) _refused = _unpushable = 0;
  _unpushable = std::max(0.0f, _unpushable - Time::FixedDelta);
  _body.Velocity = Flat(position - _body.Position) / Time::FixedDelta;
  _body.Position = position;
  _body.Radius = Radius;
  _body.Pushable = OnShoved && _unpushable == 0;
  _body.Ghost = !Minded;
  return joined;
}

void PathObstacle::Shove(Vec3 shove) {
  const Vec3 before = Position();
  OnShoved(shove);
  if (Position() != before) return;
  _refused += Time::FixedDelta;
  if (_refused < RefusalSeconds) return;
  _refused = 0;
  _unpushable = UnpushableSeconds;
  // The graph may have to take it in where it lies now.
  _resting = false;
}

void PathObstacle::OnEnable() {
  _body = {.Position = Position()};
  _lastPosition = Position();
  _still = 0;
  _resting = false;
  World::Use<navigation::Crowd>().Add(*this);
}

void PathObstacle::OnDisable() {
  World::Use<navigation::Crowd>().Remove(*this);
  Uncarve();
}

void PathObstacle::FixedUpdate() {
  if (!Carves) return;
  const Vec3 position = Position();
  const bool still = glm::distance(std::exchange(_lastPosition, position), position) < StillStep;
  _still = still ? _still + Time::FixedDelta : 0;
  if (!still) _resting = false;
  if (_resting || _still < RestSeconds) return;

  _resting = true;
  OnRest();
  // Put somewhere else, it is not at rest yet.
  const BoxCollider* collider = GetNode().Get<BoxCollider>();
  if (Position() != position || !collider) return;
  const float tolerance = _unpushable > 0 ? UnpushableTolerance : CarvedTolerance;
  if (!_carved || Apart(*_carved, collider->WorldBounds()) > tolerance) Carve(collider->WorldBounds());
}

void PathObstacle::Carve(const Bounds& bounds) {
  // Without a graph, the scan that makes it will find it.
  Uncarve();
  if (PathGraph::Active) PathGraph::Active->UpdateGraph(bounds);
  _carved = bounds;
}

void PathObstacle::Uncarve() {
  if (_carved && PathGraph::Active) PathGraph::Active->UpdateGraph(*_carved);
  _carved.reset();
}

}  // namespace kelvaro
