// Makes the box collider on the same node fall, stack and come to rest.
#pragma once

#include "engine/physics/Collider.h"

namespace kelvaro {

/// The game may move the node at any time: the body carries on from there, at rest. While this is disabled the
/// collider stays where it is put.
class RigidBody : public Component {
 public:
  /// Read when the body is enabled.
  LayerMask CollidesWith = AllLayers;

  /// At rest, and costing nothing until something near it changes.
  bool IsSleeping() const;
  /// Moves the node by `offset` to where the body rests as it does where it is, such as along the floor that bears
  /// it. A body at rest stays at rest there, and so do those slid alike with it, box by box, before the next query or
  /// step: a pile shoved along the floor costs the simulation nothing. Whatever else it touched there, or touches
  /// here, is woken, so that what rested on it without riding along falls or tips. The caller sees to it that
  /// something bears it there.
  void Slide(Vec3 offset);

 private:
  friend class PhysicsWorld;
  void OnEnable() override;
  void OnDisable() override;

  void RefreshCollider();

  /// The node's last move was a slide, which the simulation has yet to take in. Whether it was at rest is decided
  /// then, so that the boxes of a pile slid one by one are taken in together.
  bool _slid = false;
};

}  // namespace kelvaro
