// Questions to the colliders of the world.
#pragma once

#include <optional>
#include <vector>

#include "engine/physics/Collider.h"

namespace kelvaro {

struct RayHit {
  Handle<BoxCollider> Collider;
  Vec3 Point{0};
  Vec3 Normal{0};
  float Distance = 0;

  /// The component `T` on the hit collider's own node.
  template <class T>
  T* Get() const {
    return Collider->GetNode().Get<T>();
  }
};

namespace Physics {

/// The nearest hit; of two on one face, as at the seam of neighbours that overlap, the one it is further inside. A
/// collider that the ray starts inside is not hit.
std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float distance, LayerMask layers);
/// Boxes that only touch do not overlap.
std::vector<Handle<BoxCollider>> OverlapBox(const TurnedBox& box, LayerMask layers);
/// All that a sphere touches on its way, its start included. `distance` may be infinite.
std::vector<Handle<BoxCollider>> SweepSphere(Vec3 origin, float radius, Vec3 direction, float distance,
                                             LayerMask layers);
/// All whose world bounds meet `bounds`.
std::vector<Handle<BoxCollider>> CollidersIn(const Bounds& bounds, LayerMask layers);

}  // namespace Physics
}  // namespace kelvaro
