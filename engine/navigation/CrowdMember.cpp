/*
 * Holds the errand of one agent and its place on the graph. A destination puts it in Planning,
 * Plan turns that into Walking, and losing the graph turns Walking back into Planning, so the
 * errand survives a new mesh. The body follows the route's footing, while the pose is what is
 * shown, and the slide between them hides short jumps.
 */
#include "engine/navigation/CrowdMember.h"

#include <algorithm>

#include "engine/navigation/Spots.h"

namespace kelvaro::navigation {
namespace {

/// The nearest that a walk can be relied on to come to a point.
constexpr float MinStopDistance = 0.03f;
/// From further off the graph than this, an agent appears on it at once.
constexpr float LongestSlide = 3;
constexpr float GoldenAngle = 137.5f;

}  // namespace

CrowdMember::CrowdMember(unsigned number)
    : _steps(number), _tieBreak(Yaw(static_cast<float>(number) * GoldenAngle) * WorldForward) {}

void CrowdMember::Tune(float maxSpeed, float stopDistance, float radius) {
  _maxSpeed = std::max(0.0f, maxSpeed);
  _stopDistance = std::max(MinStopDistance, stopDistance);
  _body.Radius = radius;
}

void CrowdMember::SetDestination(Vec3 destination, Vec3 facing) {
  _destination = destination;
  _finalYaw = glm::length(Flat(facing)) > 0 ? std::optional(YawOf(facing)) : std::nullopt;
  _state = State::Planning;
  // It stands until it is planned for, and Stand keeps it on a short leash from its post. An old
  // post could lie far behind and would drag it back.
  _post = _body.Position;
  _holdUp.Restart();
}

void CrowdMember::ClearDestination() {
  _finalYaw.reset();
  Stop(State::Idle);
}

void CrowdMember::JumpTo(Vec3 position) {
  // Both poses are set, or PoseAt would show it gliding across the jump.
  _pose.Position = _previousPose.Position = _body.Position = position;
  _body.Velocity = Vec3(0);
  LeaveGraph();
}

void CrowdMember::TurnTo(float yaw) {
  _pose.Yaw = _previousPose.Yaw = std::isfinite(yaw) ? yaw : 0;
  // Otherwise UpdatePose would turn it back to the facing that came with its destination.
  if (_state == State::HeldUp || _state == State::Arrived) _finalYaw.reset();
}

Pose CrowdMember::PoseAt(float fraction) const {
  return {_previousPose.Position + (_pose.Position - _previousPose.Position) * fraction,
          _previousPose.Yaw + DeltaAngle(_previousPose.Yaw, _pose.Yaw) * fraction};
}

void CrowdMember::LeaveGraph() {
  _onGraph = false;
  _body.Ghost = true;
  _neighbours = {};
  if (_state == State::Walking) _state = State::Planning;
}

void CrowdMember::EnterGraph(const NavMesh& mesh) {
  _route.Reset(FindFoothold(mesh, _pose.Position));
  TakeFooting(mesh);
  _post = _body.Position;
  _body.Ghost = false;
  _onGraph = true;
}

void CrowdMember::TakeFooting(const NavMesh& mesh) {
  _body.Position = _route.Footing(mesh);
  // Put 2 units off the graph, it keeps its shown place and the slide of 2 fades over later steps.
  // At 5 units the pose jumps too, and the slide is zero.
  const bool nearby = glm::distance(_pose.Position, _body.Position) < LongestSlide;
  if (!nearby) _pose.Position = _body.Position;
  _slide = _pose.Position - _body.Position;
}

void CrowdMember::ReviewGraph(const NavMesh& mesh) {
  if (!_onGraph) return;
  const dtPolyRef underfoot = _route.Here().Polygon;
  const Islands& islands = mesh.GetIslands();
  if (!mesh.Polygons().isValidPolyRef(underfoot)) {
    // One who walks keeps walking on the new polygons; the rest simply step onto them in the next step.
    if (_state != State::Walking || !_route.Mend(mesh, FindFoothold(mesh, _body.Position))) return LeaveGraph();
    TakeFooting(mesh);
  } else if (islands.IsPocket(islands.Of(underfoot))) {
    return LeaveGraph();
  }
  // Reached only with valid ground underfoot, whether it was never lost or has just been mended.
  _route.Review(mesh);
}

void CrowdMember::Plan(const NavMesh& mesh) {
  _route.Plan(mesh, _destination);
  _state = State::Walking;
  // The old swerve was worked out for another heading, and Steer renews it only in some steps.
  _swerve = Vec3(0);
  _cameClose = false;
}

}  // namespace kelvaro::navigation
