/*
 * Passes a body's changes to PhysicsWorld through the box collider on its node; without one,
 * nothing is refreshed and the body counts as sleeping.
 */
#include "engine/physics/RigidBody.h"

#include "engine/physics/PhysicsWorld.h"

namespace kelvaro {

bool RigidBody::IsSleeping() const {
  const BoxCollider* collider = GetNode().Get<BoxCollider>();
  return !collider || !World::Use<PhysicsWorld>().IsAwake(*collider);
}

void RigidBody::Slide(Vec3 offset) {
  // Stays set until PhysicsWorld::Place next handles the collider and clears it.
  _slid = true;
  GetNode().SetPosition(Position() + offset);
}

void RigidBody::OnEnable() {
  RefreshCollider();
}

void RigidBody::OnDisable() {
  RefreshCollider();
}

void RigidBody::RefreshCollider() {
  if (BoxCollider* collider = GetNode().Get<BoxCollider>()) World::Use<PhysicsWorld>().Refresh(*collider);
}

}  // namespace kelvaro
