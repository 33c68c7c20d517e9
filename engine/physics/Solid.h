// A running collider as Bullet knows it. Private to this folder.
#pragma once

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/physics/Collider.h"

namespace kelvaro {

inline btVector3 ToBullet(Vec3 vector) {
  return {vector.x, vector.y, vector.z};
}

class Solid {
 public:
  /// It is a free body if its node has a running `RigidBody`, and fixed otherwise.
  explicit Solid(BoxCollider& collider);

  BoxCollider& Collider() const { return _collider; }
  /// Where the game sees it. A falling body's simulation is up to one step ahead.
  const TurnedBox& Box() const { return _box; }
  btRigidBody& Body() { return _body; }
  bool IsFree() const { return !_body.isStaticObject(); }
  bool IsAwake() const { return IsFree() && _body.isActive(); }
  LayerMask Layer() const { return _layer; }
  LayerMask CollidesWith() const { return _collidesWith; }

  /// False once the collider has another size, or has gained or lost its body.
  bool StillFits() const;
  /// Goes to where the game has put the collider: awake, unless `wake` is false and it was at rest.
  void FollowNode(bool wake = true);

  void BeforeStep();
  /// Puts the node `fraction` of the way through the last step.
  void Show(float fraction);
  bool NeedsShowing() const { return _unshown; }

 private:
  BoxCollider& _collider;
  TurnedBox _box;
  LayerMask _layer;
  LayerMask _collidesWith = AllLayers;
  btBoxShape _shape;
  btRigidBody _body;
  btTransform _beforeStep;
  bool _unshown = false;
};

}  // namespace kelvaro
