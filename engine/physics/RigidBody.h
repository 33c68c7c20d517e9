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

 private:
  void OnEnable() override;
  void OnDisable() override;

  void RefreshCollider();
};

}  // namespace kelvaro
