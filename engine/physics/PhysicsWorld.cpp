#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <utility>

#include "engine/core/Time.h"
#include "engine/physics/BoxGeometry.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/Simulation.h"

namespace kelvaro {
namespace {

struct Collector : btBroadphaseAabbCallback {
  LayerMask Layers = 0;
  std::vector<Solid*> Found;

  bool process(const btBroadphaseProxy* proxy) override {
    if ((static_cast<LayerMask>(proxy->m_collisionFilterGroup) & Layers) == 0) return true;
    Found.push_back(static_cast<Solid*>(static_cast<btCollisionObject*>(proxy->m_clientObject)->getUserPointer()));
    return true;
  }
};

}  // namespace

PhysicsWorld::PhysicsWorld() : _simulation(std::make_unique<Simulation>()) {}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Refresh(BoxCollider& collider) {
  if (!std::exchange(collider._stale, true)) _stale.emplace_back(collider);
}

void PhysicsWorld::Remove(const BoxCollider& collider) {
  const auto found = _solids.find(&collider);
  if (found == _solids.end()) return;
  Solid& solid = found->second;
  WakeAround(solid);
  _simulation->removeRigidBody(&solid.Body());
  std::erase(_bodies, &solid);
  _solids.erase(found);
}

std::vector<Solid*> PhysicsWorld::SolidsNear(const Bounds& bounds, LayerMask layers) {
  CatchUp();
  return Lookup(bounds, layers);
}

bool PhysicsWorld::IsAwake(const BoxCollider& collider) {
  CatchUp();
  const auto found = _solids.find(&collider);
  return found != _solids.end() && found->second.IsAwake();
}

void PhysicsWorld::Step() {
  CatchUp();
  if (std::ranges::none_of(_bodies, &Solid::IsAwake)) return;
  for (Solid* body : _bodies) body->BeforeStep();
  _simulation->stepSimulation(Time::FixedDelta, 0);
}

void PhysicsWorld::EndFrame() {
  CatchUp();
  for (Solid* body : _bodies) {
    if (!body->NeedsShowing()) continue;
    // Marked stale meanwhile, or our own move of the node would be taken for the game's.
    body->Collider()._stale = true;
    body->Show(Time::StepFraction());
    body->Collider()._stale = false;
  }
}

void PhysicsWorld::CatchUp() {
  for (BoxCollider* collider : _stale) {
    if (!collider) continue;
    collider->_stale = false;
    if (collider->IsRunning()) Place(*collider);
  }
  _stale.clear();
}

void PhysicsWorld::Place(BoxCollider& collider) {
  if (const auto old = _solids.find(&collider); old != _solids.end() && !old->second.StillFits()) Remove(collider);
  const auto [place, isNew] = _solids.try_emplace(&collider, collider);
  Solid& solid = place->second;
  if (isNew) {
    _simulation->addRigidBody(&solid.Body(), static_cast<int>(solid.Layer()), static_cast<int>(solid.CollidesWith()));
    if (solid.IsFree()) _bodies.push_back(&solid);
  } else {
    RigidBody* body = collider.GetNode().Get<RigidBody>();
    const bool slidAtRest = body && std::exchange(body->_slidAtRest, false) && !solid.IsAwake();
    if (!slidAtRest) WakeAround(solid);
    solid.FollowNode(!slidAtRest);
    _simulation->updateSingleAabb(&solid.Body());
    if (slidAtRest) return;
  }
  WakeAround(solid);
}

void PhysicsWorld::WakeAround(const Solid& solid) {
  if (_bodies.empty()) return;
  for (Solid* other : Lookup(BoundsOf(solid.Box()), solid.CollidesWith())) {
    if (other->IsFree() && (other->CollidesWith() & solid.Layer()) != 0) other->Body().activate();
  }
}

std::vector<Solid*> PhysicsWorld::Lookup(const Bounds& bounds, LayerMask layers) const {
  Collector collector;
  collector.Layers = layers;
  _simulation->getBroadphase()->aabbTest(ToBullet(bounds.Min), ToBullet(bounds.Max), collector);
  return std::move(collector.Found);
}

}  // namespace kelvaro
