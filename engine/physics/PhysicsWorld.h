// Keeps Bullet's world in line with the running colliders, and steps it while any body is awake. Private to this
// folder.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/World.h"
#include "engine/physics/Solid.h"

namespace kelvaro {

class Simulation;

class PhysicsWorld : public System {
 public:
  PhysicsWorld();
  ~PhysicsWorld() override;

  /// Notes that `collider` is new or has changed. It is looked at before the next query or step.
  void Refresh(BoxCollider& collider);
  void Remove(const BoxCollider& collider);

  /// All that meet `bounds`, and maybe some that come close. Good until a collider changes.
  std::vector<Solid*> SolidsNear(const Bounds& bounds, LayerMask layers);
  bool IsAwake(const BoxCollider& collider);

  void Step() override;
  void EndFrame() override;

 private:
  /// A body that the game slid while it was at rest, as the simulation took it in.
  struct Slide {
    Solid* Body;
    TurnedBox From;
    TurnedBox To;

    Vec3 Offset() const { return To.Center - From.Center; }
  };

  void CatchUp();
  void Place(BoxCollider& collider);
  /// Follows `solid`'s node where it was slid at rest, and wakes nothing yet.
  void TakeSlideAtRest(Solid& solid);
  void WakeAround(const Solid& solid);
  void WakeLeftBehind();
  /// The free bodies in `bounds` that collide with `solid`.
  std::vector<Solid*> BodiesItMeets(const Solid& solid, const Bounds& bounds) const;
  std::vector<Solid*> Lookup(const Bounds& bounds, LayerMask layers) const;

  std::unordered_map<const BoxCollider*, Solid> _solids;
  std::unique_ptr<Simulation> _simulation;
  std::vector<Solid*> _bodies;
  std::vector<Handle<BoxCollider>> _stale;
  std::vector<Slide> _slides;
};

}  // namespace kelvaro
