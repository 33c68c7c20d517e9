#include "engine/physics/Walker.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/physics/BoxGeometry.h"
#include "engine/physics/Capsule.h"

namespace kelvaro {
namespace {

constexpr float Gravity = 16;
constexpr float TopFallSpeed = 20;
/// How quickly the pace follows the input, per second: enough to take the jolt out of starting and stopping.
constexpr float Responsiveness = 25;
/// A frame's move is cut into strides far shorter than the radius, so that no wall is ever skipped.
constexpr float LongestStride = 0.05f;
constexpr float LongestFrame = 0.25f;
/// This far below its last footing, the walker has fallen out of the world.
constexpr float LongestFall = 50;

}  // namespace

void CameraController::SetRotationAngles(float x, float y) {
  if (!std::isfinite(x) || !std::isfinite(y)) return;
  _angles = {std::clamp(x, -PitchLimit, PitchLimit), std::fmod(y, 360.0f)};
  GetNode().SetLocalRotation(Euler({_angles, 0}));
}

void CameraController::OnCreate() {
  if (!IsZero(_angles)) return;
  const Vec3 facing = GetNode().LocalRotation() * WorldForward;
  _angles = {PitchOf(facing), YawOf(facing)};
}

void CameraController::Update() {
  if (!Input) return;
  const Vec2 input{Input->GetVerticalCameraInput(), Input->GetHorizontalCameraInput()};
  const Vec2 angles = _angles + input * CameraSpeed * Time::Delta();
  SetRotationAngles(angles.x, angles.y);
}

void AdvancedWalkerController::OnStart() {
  if (IsInWorld(Position())) _lastFooting = Position();
}

void AdvancedWalkerController::OnEnable() {
  _walkVelocity = Vec3(0);
  _riseSpeed = 0;
  _grounded = false;
}

void AdvancedWalkerController::Update() {
  const float seconds = std::min(Time::Delta(), LongestFrame);
  if (seconds <= 0) return;
  const Capsule body{Radius, Height, StepHeight, CollidesWith};
  Vec3 feet = Position();
  if (!IsInWorld(feet) || feet.y < _lastFooting.y - LongestFall) feet = _lastFooting;
  if (!body.Settle(feet)) feet = body.Escape(feet).value_or(_lastFooting);

  if (_grounded && Input && Input->IsJumpKeyPressed()) {
    _riseSpeed = JumpSpeed;
    _grounded = false;
  }

  const Vec3 wanted = WantedVelocity();
  const int strides = 1 + static_cast<int>((MovementSpeed + std::abs(_riseSpeed)) * seconds / LongestStride);
  const float strideTime = seconds / static_cast<float>(strides);
  for (int i = 0; i < strides; ++i) {
    _walkVelocity = glm::mix(wanted, _walkVelocity, std::exp(-Responsiveness * strideTime));
    if (IsZero(_walkVelocity)) _walkVelocity = Vec3(0);
    const Vec3 moved = feet + (_walkVelocity + WorldUp * _riseSpeed) * strideTime;
    feet = body.Settle(moved).value_or(feet);
    if (feet.y < moved.y) _riseSpeed = std::min(_riseSpeed, 0.0f);
    feet = FallOrStand(feet, body.Ground(feet, _grounded ? StepHeight : 0), strideTime);
  }
  if (_grounded) _lastFooting = feet;
  if (feet != Position()) GetNode().SetPosition(feet);
}

float AdvancedWalkerController::ClearanceAt(float height) const {
  // Colliders are kept a radius from the capsule's middle line, which runs from a radius above the step to a
  // radius below the top; a point off that line has only what is left.
  const float offLine = std::max({StepHeight + Radius - height, height - (Height - Radius), 0.0f});
  return std::max(Radius - offLine, 0.0f);
}

Vec3 AdvancedWalkerController::WantedVelocity() const {
  if (!Input) return Vec3(0);
  const Vec3 stick{Input->GetHorizontalMovementInput(), 0, Input->GetVerticalMovementInput()};
  const Node& view = View ? *View : GetNode();
  return Yaw(YawOf(view.Forward())) * stick * (MovementSpeed / std::max(glm::length(stick), 1.0f));
}

Vec3 AdvancedWalkerController::FallOrStand(Vec3 feet, std::optional<float> ground, float seconds) {
  _grounded = ground && _riseSpeed <= 0;
  if (!_grounded) {
    _riseSpeed = std::max(_riseSpeed - Gravity * seconds, -TopFallSpeed);
    return feet;
  }
  // A kerb is taken at walking pace, so the view does not jump. A landing gives back what the last stride fell.
  const float reach = (MovementSpeed - _riseSpeed) * seconds;
  feet.y += std::clamp(*ground - feet.y, -reach, reach);
  _riseSpeed = 0;
  return feet;
}

}  // namespace kelvaro
