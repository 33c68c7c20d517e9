#include "engine/physics/Simulation.h"

#include <algorithm>

namespace kelvaro {
namespace {

constexpr float Gravity = 9.81f;
/// The solver undoes a fifth of an overlap each step. Hiding the rest of a deep one holds that to 1 m/s.
constexpr float DeepestOverlapSeen = 0.1f;

bool IsFixed(const btBroadphaseProxy& proxy) {
  return static_cast<const btCollisionObject*>(proxy.m_clientObject)->isStaticObject();
}

}  // namespace

Simulation::Simulation() : btDiscreteDynamicsWorld(&Dispatcher, &Broadphase, &Solver, &Configuration) {
  setGravity({0, -Gravity, 0});
  setForceUpdateAllAabbs(false);
  getPairCache()->setOverlapFilterCallback(this);
  // Overlaps of any depth are undone by moving the bodies, which leaves them no speed to fly off with.
  getSolverInfo().m_splitImpulse = true;
  getSolverInfo().m_splitImpulsePenetrationThreshold = 0;
}

bool Simulation::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
  return (a->m_collisionFilterGroup & b->m_collisionFilterMask) != 0 &&
         (b->m_collisionFilterGroup & a->m_collisionFilterMask) != 0 && !(IsFixed(*a) && IsFixed(*b));
}

void Simulation::solveConstraints(btContactSolverInfo& info) {
  for (int i = 0; i < Dispatcher.getNumManifolds(); ++i) {
    btPersistentManifold& contacts = *Dispatcher.getManifoldByIndexInternal(i);
    for (int j = 0; j < contacts.getNumContacts(); ++j) {
      btManifoldPoint& contact = contacts.getContactPoint(j);
      contact.setDistance(std::max(contact.getDistance(), -DeepestOverlapSeen));
    }
  }
  btDiscreteDynamicsWorld::solveConstraints(info);
}

}  // namespace kelvaro
