// Bullet's dynamics world, tuned for cardboard boxes that must never fly apart. Private to this folder.
#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

namespace kelvaro {

/// What the world is built from. A base class, so that it is made before the world and outlasts it.
struct SimulationParts {
  btDefaultCollisionConfiguration Configuration;
  btCollisionDispatcher Dispatcher{&Configuration};
  btDbvtBroadphase Broadphase;
  btSequentialImpulseConstraintSolver Solver;
};

class Simulation : private SimulationParts, private btOverlapFilterCallback, public btDiscreteDynamicsWorld {
 public:
  Simulation();

 private:
  bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
  void solveConstraints(btContactSolverInfo& info) override;
};

}  // namespace kelvaro
