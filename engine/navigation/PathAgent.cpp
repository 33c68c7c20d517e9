/*
 * Ties a node to its member of the crowd, in both directions. The game's changes to the node are
 * passed to the member, and the member's pose is written back to the node each frame. The two are
 * told apart by remembering the node as it was last seen here.
 */
#include "engine/navigation/PathAgent.h"

#include <cstring>

#include "engine/core/Time.h"
#include "engine/navigation/Crowd.h"

namespace kelvaro {
namespace {

using navigation::Crowd;
using State = navigation::CrowdMember::State;

/// Bit for bit, so that a value that is not a number does not look new at every glance.
template <class T>
bool Differs(const T& one, const T& other) {
  // Tells 0 from -0 as well, and suits only types without padding.
  return std::memcmp(&one, &other, sizeof(T)) != 0;
}

}  // namespace

PathAgent::PathAgent() : _member(World::Use<Crowd>().NewMember()) {}

PathAgent::~PathAgent() = default;

void PathAgent::SetDestination(Vec3 destination, Vec3 facing) {
  _member->SetDestination(destination, facing);
}

void PathAgent::Teleport(Vec3 position) {
  // The member is not moved here: the next FollowNode finds the node changed and makes it jump.
  GetNode().SetPosition(position);
  _member->ClearDestination();
}

bool PathAgent::PathPending() const {
  return _member->GetState() == State::Planning;
}

bool PathAgent::HasPath() const {
  return _member->GetState() == State::Walking || ReachedCrowdedEndOfPath();
}

bool PathAgent::ReachedEndOfPath() const {
  return _member->GetState() == State::Arrived;
}

bool PathAgent::ReachedCrowdedEndOfPath() const {
  return _member->GetState() == State::HeldUp || ReachedEndOfPath();
}

Vec3 PathAgent::DesiredVelocity() const {
  return _member->GetState() == State::Walking ? _member->GetBody().Velocity : Vec3(0);
}

void PathAgent::OnEnable() {
  // Must come first, as the jump below reads _shownPosition.
  NoteNode();
  _member->JumpTo(_shownPosition);
  _member->TurnTo(YawOf(GetNode().Forward()));
  World::Use<Crowd>().Join(*_member);
}

void PathAgent::OnDisable() {
  World::Use<Crowd>().Leave(*_member);
}

void PathAgent::FixedUpdate() {
  // Repeated each step, so that the game may change these fields at any time.
  _member->Tune(MaxSpeed, StopDistance, Radius);
  FollowNode();
}

void PathAgent::Update() {
  // Before the pose is written, or a move by the game since the last look would be lost.
  FollowNode();
  if (!_member->OnGraph()) return;
  const navigation::Pose pose = _member->PoseAt(Time::StepFraction());
  GetNode().SetPosition(pose.Position);
  GetNode().SetRotation(Yaw(pose.Yaw));
  // Reads back what the node now holds, so that this write is not taken for the game's.
  NoteNode();
}

void PathAgent::FollowNode() {
  const bool moved = Differs(Position(), _shownPosition);
  const bool turned = Differs(GetNode().Rotation(), _shownRotation);
  if (moved) _member->JumpTo(Position());
  if (turned) _member->TurnTo(YawOf(GetNode().Forward()));
  if (moved || turned) NoteNode();
}

void PathAgent::NoteNode() {
  _shownPosition = Position();
  _shownRotation = GetNode().Rotation();
}

}  // namespace kelvaro
