// The first-person movement kit: a body that walks and a camera that turns, each fed by an input component.
#pragma once

#include <optional>

#include "engine/physics/Collider.h"

namespace kelvaro {

class CharacterInput : public Component {
 public:
  virtual float GetHorizontalMovementInput() = 0;
  virtual float GetVerticalMovementInput() = 0;
  virtual bool IsJumpKeyPressed() = 0;
};

class CameraInput : public Component {
 public:
  virtual float GetHorizontalCameraInput() = 0;
  virtual float GetVerticalCameraInput() = 0;
};

/// Turns its node by the input times `CameraSpeed` degrees per scaled second. Positive input looks right and down.
class CameraController : public Component {
 public:
  Handle<CameraInput> Input;
  float CameraSpeed = 250;
  float PitchLimit = 80;

  /// x is the pitch and y the yaw, in degrees.
  Vec2 Angles() const { return _angles; }
  void SetRotationAngles(float x, float y);

 private:
  void OnCreate() override;
  void Update() override;

  Vec2 _angles{0};
};

/// A capsule standing on its node's origin. It slides along walls, climbs ramps and falls. While it is disabled
/// the node may be moved freely. One that leaves the world is put back where it last stood.
class AdvancedWalkerController : public Component {
 public:
  Handle<CharacterInput> Input;
  /// Walking is relative to where this node faces.
  Handle<Node> View;
  LayerMask CollidesWith = AllLayers;
  float MovementSpeed = 4;
  float Radius = 0.3f;
  float Height = 1.7f;
  float StepHeight = 0.3f;
  float JumpSpeed = 4;

  bool IsGrounded() const { return _grounded; }
  /// How close anything solid can come to a point of the body this high above its feet, seen from any side. A camera
  /// that keeps its near plane within this never cuts into what the body stops at.
  float ClearanceAt(float height) const;

 private:
  void OnStart() override;
  void OnEnable() override;
  void Update() override;

  Vec3 WantedVelocity() const;
  Vec3 FallOrStand(Vec3 feet, std::optional<float> ground, float seconds);

  Vec3 _walkVelocity{0};
  float _riseSpeed = 0;
  bool _grounded = false;
  Vec3 _lastFooting{0};
};

}  // namespace kelvaro
