#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <utility>

#include "engine/core/Time.h"
#include "engine/physics/BoxGeometry.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/Simulation.h"

namespace kelvaro {
namespace {

/// Bodies slid by this much alike have kept their places to each other.
constexpr float SameSlide = 1e-4f;
/// As near as a body at rest lies to what bears it, or to what it leans on.
constexpr float Touching = 0.01f;
/// How near upright a box stands on a face.
constexpr float LevelCosine = 0.999f;

TurnedBox Grown(TurnedBox box) {
  box.HalfExtents += Touching;
  return box;
}

/// Whether `other`, which touches a body slid along its floor, stands level on that same floor beside it: then it
/// leans on it nowhere.
bool StandsBeside(const TurnedBox& other, const TurnedBox& slid) {
  const Vec3 up = glm::abs(glm::conjugate(other.Rotation) * WorldUp);
  const bool level = std::max({up.x, up.y, up.z}) > LevelCosine;
  return level && std::abs(BoundsOf(other).Min.y - BoundsOf(slid).Min.y) < Touching;
}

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
  WakeLeftBehind();
}

void PhysicsWorld::Place(BoxCollider& collider) {
  RigidBody* body = collider.GetNode().Get<RigidBody>();
  const bool slid = body && std::exchange(body->_slid, false);
  if (const auto old = _solids.find(&collider); old != _solids.end() && !old->second.StillFits()) Remove(collider);
  const auto [place, isNew] = _solids.try_emplace(&collider, collider);
  Solid& solid = place->second;
  if (isNew) {
    _simulation->addRigidBody(&solid.Body(), static_cast<int>(solid.Layer()), static_cast<int>(solid.CollidesWith()));
    if (solid.IsFree()) _bodies.push_back(&solid);
  } else {
    if (slid && !solid.IsAwake()) {
      TakeSlideAtRest(solid);
      return;
    }
    WakeAround(solid);
    solid.FollowNode();
    _simulation->updateSingleAabb(&solid.Body());
  }
  WakeAround(solid);
}

void PhysicsWorld::TakeSlideAtRest(Solid& solid) {
  const TurnedBox from = solid.Box();
  solid.FollowNode(false);
  _simulation->updateSingleAabb(&solid.Body());
  _slides.push_back({&solid, from, solid.Box()});
}

void PhysicsWorld::WakeAround(const Solid& solid) {
  for (Solid* other : BodiesItMeets(solid, BoundsOf(solid.Box()))) other->Body().activate();
}

// A pile slid as one stays at rest. Whatever touched a slid body where it was, or touches it where it is, and was
// not slid alike, is woken: what rested on it but not wholly falls or tips as it would. A body that lies near but
// touches it nowhere, or stands on the same floor beside it, stays at rest.
void PhysicsWorld::WakeLeftBehind() {
  const auto slidAlike = [&](const Solid* other, Vec3 offset) {
    return std::ranges::any_of(_slides, [&](const Slide& slide) {
      return slide.Body == other && glm::distance(slide.Offset(), offset) < SameSlide;
    });
  };
  for (const Slide& slide : _slides) {
    const TurnedBox from = Grown(slide.From);
    const TurnedBox to = Grown(slide.To);
    Bounds near = BoundsOf(from);
    near.Include(BoundsOf(to).Min);
    near.Include(BoundsOf(to).Max);
    for (Solid* other : BodiesItMeets(*slide.Body, near)) {
      const bool touches = Overlap(from, other->Box()) || Overlap(to, other->Box());
      if (!touches || StandsBeside(other->Box(), slide.To) || slidAlike(other, slide.Offset())) continue;
      other->Body().activate();
    }
  }
  _slides.clear();
}

std::vector<Solid*> PhysicsWorld::BodiesItMeets(const Solid& solid, const Bounds& bounds) const {
  if (_bodies.empty()) return {};
  std::vector<Solid*> met = Lookup(bounds, solid.CollidesWith());
  std::erase_if(met,
                [&](const Solid* other) { return !other->IsFree() || (other->CollidesWith() & solid.Layer()) == 0; });
  return met;
}

std::vector<Solid*> PhysicsWorld::Lookup(const Bounds& bounds, LayerMask layers) const {
  Collector collector;
  collector.Layers = layers;
  _simulation->getBroadphase()->aabbTest(ToBullet(bounds.Min), ToBullet(bounds.Max), collector);
  return std::move(collector.Found);
}

}  // namespace kelvaro
