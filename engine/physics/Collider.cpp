/*
 * Derives a collider's world box from its node, and queues changes with PhysicsWorld, which takes
 * them in before its next query or step.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/BoxGeometry.h"
#include "engine/physics/PhysicsWorld.h"

namespace kelvaro {

BoxCollider::BoxCollider(Vec3 size, Vec3 center) : _size(size), _center(center) {}

void BoxCollider::SetSize(Vec3 size) {
  _size = size;
  OnMoved();
}

TurnedBox BoxCollider::WorldBox() const {
  const Node& node = GetNode();
  const glm::mat3 axes(node.Matrix());
  const Vec3 scale{glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2])};
  // A size of 2 under a scale of 3 gives a half extent of 3. Confined thickens a flat box.
  return Confined({node.ToWorld(_center), glm::abs(_size) * scale / 2.0f, node.Rotation()});
}

Bounds BoxCollider::WorldBounds() const {
  return BoundsOf(WorldBox());
}

void BoxCollider::OnEnable() {
  World::Use<PhysicsWorld>().Refresh(*this);
}

void BoxCollider::OnDisable() {
  World::Use<PhysicsWorld>().Remove(*this);
}

void BoxCollider::OnMoved() {
  // While stopped there is nothing to report, as OnEnable queues the collider anyway.
  if (IsRunning()) World::Use<PhysicsWorld>().Refresh(*this);
}

}  // namespace kelvaro
