/*
 * Keeps one box collider and one Bullet body in step. `FollowNode` carries the game's placement
 * into Bullet, and `Show` carries Bullet's result back to the node. `BeforeStep` records the pose
 * that `Show` blends from, so it has to run ahead of a step. It also marks an awake body as
 * unshown, and that mark stays until a `Show` finds the body at rest.
 */
#include "engine/physics/Solid.h"

#include <algorithm>

#include "engine/physics/BoxGeometry.h"
#include "engine/physics/RigidBody.h"

namespace kelvaro {
namespace {

constexpr float Mass = 1;
constexpr float Friction = 0.8f;
constexpr float LinearDamping = 0.05f;
constexpr float AngularDamping = 0.6f;
/// Above a true box's, so that a knock rocks a box rather than spins it.
constexpr float InertiaFactor = 3;
constexpr float RestSpeed = 0.15f;
constexpr float RestSpin = 0.3f;
constexpr float TopSpeed = 15;
/// A body that goes further than this in one step is swept, so that it lands on a floor and not in it.
constexpr float SweepFrom = 0.05f;
constexpr float SweptShare = 0.9f;
constexpr float SameSize = 1e-4f;

Vec3 FromBullet(const btVector3& vector) {
  return {vector.x(), vector.y(), vector.z()};
}

// The real part comes first here but last in Bullet's constructor, as in `PoseOf`.
Quat FromBullet(const btQuaternion& turn) {
  return {turn.w(), turn.x(), turn.y(), turn.z()};
}

btTransform PoseOf(const TurnedBox& box) {
  const Quat& turn = box.Rotation;
  return btTransform({turn.x, turn.y, turn.z, turn.w}, ToBullet(box.Center));
}

const RigidBody* RunningBody(const BoxCollider& collider) {
  const RigidBody* body = collider.GetNode().Get<RigidBody>();
  return body && body->IsRunning() ? body : nullptr;
}

btRigidBody::btRigidBodyConstructionInfo Describe(btBoxShape& shape, float mass) {
  btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, &shape);
  // Mass 0 also gives zero inertia, which is how Bullet knows a fixed body.
  shape.calculateLocalInertia(mass * InertiaFactor, info.m_localInertia);
  info.m_friction = Friction;
  info.m_linearDamping = LinearDamping;
  info.m_angularDamping = AngularDamping;
  info.m_linearSleepingThreshold = RestSpeed;
  info.m_angularSleepingThreshold = RestSpin;
  return info;
}

}  // namespace

// Members are initialised in the header's order: `_box` sizes `_shape`, and `_body` keeps a
// pointer to `_shape`.
Solid::Solid(BoxCollider& collider)
    : _collider(collider),
      _box(collider.WorldBox()),
      _layer(MaskOf(collider.GetNode().Layer)),
      _shape(ToBullet(_box.HalfExtents)),
      _body(Describe(_shape, RunningBody(collider) ? Mass : 0)) {
  _body.setUserPointer(this);
  FollowNode();
  if (const RigidBody* body = RunningBody(collider)) {
    const Vec3 half = _box.HalfExtents;
    _collidesWith = body->CollidesWith;
    _body.setCcdMotionThreshold(SweepFrom);
    // The swept sphere stays inside the box: half extents of 0.5, 0.2 and 0.3 give a radius of
    // 0.18.
    _body.setCcdSweptSphereRadius(std::min({half.x, half.y, half.z}) * SweptShare);
  }
}

bool Solid::StillFits() const {
  return IsFree() == (RunningBody(_collider) != nullptr) &&
         glm::distance(_collider.WorldBox().HalfExtents, FromBullet(_shape.getHalfExtentsWithMargin())) < SameSize;
}

void Solid::FollowNode(bool wake) {
  _box = _collider.WorldBox();
  _beforeStep = PoseOf(_box);
  _body.setLinearVelocity({0, 0, 0});
  _body.setAngularVelocity({0, 0, 0});
  // Bullet copies the velocities into its interpolation state here, so they are cleared first.
  _body.setCenterOfMassTransform(_beforeStep);
  if (wake) _body.activate();
}

void Solid::BeforeStep() {
  _beforeStep = _body.getWorldTransform();
  // Sleeping ends an endless fall, and the check below then skips the body.
  if (_beforeStep.getOrigin().y() < -WorldReach) _body.setActivationState(ISLAND_SLEEPING);
  if (!IsAwake()) return;
  _unshown = true;
  const float speed = _body.getLinearVelocity().length();
  // Scaling keeps the direction: at a speed of 30 the velocity is halved.
  if (speed > TopSpeed) _body.setLinearVelocity(_body.getLinearVelocity() * (TopSpeed / speed));
}

void Solid::Show(float fraction) {
  _unshown = IsAwake();
  // A body at rest goes all the way to its final pose, as no later call may come.
  if (!_unshown) fraction = 1;
  const btTransform& now = _body.getWorldTransform();
  const Vec3 center = FromBullet(_beforeStep.getOrigin().lerp(now.getOrigin(), fraction));
  Node& node = _collider.GetNode();
  node.SetRotation(glm::slerp(FromBullet(_beforeStep.getRotation()), FromBullet(now.getRotation()), fraction));
  // The rotation must be set by now, because the matrix turns the collider's offset from the node.
  node.SetPosition(center - glm::mat3(node.Matrix()) * _collider.Center());
  _box = _collider.WorldBox();
}

}  // namespace kelvaro
