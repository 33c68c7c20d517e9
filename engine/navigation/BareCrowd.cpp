/*
 * Times dtCrowd alone, as a measure to compare against. The crowd is filled with agents at random
 * spots, then stepped, and before each update those without a target or near it get a new one, so
 * that the load stays steady. Only the updates after the warm-up count, and `steps` must be above
 * zero because the total is divided by it.
 */
#include "engine/navigation/BareCrowd.h"

#include <DetourCrowd.h>

#include <ctime>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/PathGraph.h"

namespace kelvaro {
namespace {

using namespace navigation;

constexpr int WarmUpSteps = 100;
constexpr float ArrivalDistance = 1;

Spot RandomSpot(const NavMesh& mesh) {
  const auto draw = [] { return Random::Range(0.0f, 1.0f); };
  // Draws until a point falls on an island that counts as the largest, so that targets can be
  // reached from the starting points. A mesh without one would keep this loop going for ever.
  for (Spot spot;;) {
    const dtStatus status = mesh.Query().findRandomPoint(mesh.Filter(), draw, &spot.Polygon, Raw(spot.Point));
    if (dtStatusSucceed(status) && mesh.GetIslands().IsLargest(mesh.GetIslands().Of(spot.Polygon))) return spot;
  }
}

void Populate(dtCrowd& crowd, const NavMesh& mesh, int agents) {
  const float radius = mesh.Settings().AgentRadius;
  crowd.init(agents, radius, &mesh.Polygons());

  // Slot 0 is the one the agents use, since their parameters below leave obstacleAvoidanceType at
  // zero.
  dtObstacleAvoidanceParams cheapest = *crowd.getObstacleAvoidanceParams(0);
  cheapest.velBias = 0.5f;
  cheapest.adaptiveDivs = 5;
  cheapest.adaptiveRings = 2;
  cheapest.adaptiveDepth = 1;
  crowd.setObstacleAvoidanceParams(0, &cheapest);

  const dtCrowdAgentParams params{.radius = radius,
                                  .height = mesh.Settings().AgentHeight,
                                  .maxAcceleration = 8,
                                  .maxSpeed = 2,
                                  .collisionQueryRange = 8 * radius,
                                  .updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OBSTACLE_AVOIDANCE};
  for (int i = 0; i < agents; ++i) crowd.addAgent(Raw(RandomSpot(mesh).Point), &params);
}

void KeepWalking(dtCrowd& crowd, const NavMesh& mesh) {
  for (int i = 0; i < crowd.getAgentCount(); ++i) {
    const dtCrowdAgent& agent = *crowd.getAgent(i);
    const bool idle = agent.targetState == DT_CROWDAGENT_TARGET_NONE;
    if (!idle && glm::distance(ToVec3(agent.npos), ToVec3(agent.targetPos)) > ArrivalDistance) continue;
    const Spot target = RandomSpot(mesh);
    crowd.requestMoveTarget(i, target.Polygon, Raw(target.Point));
  }
}

}  // namespace

double TimeBareCrowd(int agents, int steps) {
  const NavMesh& mesh = *PathGraph::Active->Mesh();
  const Owned<dtCrowd> crowd(dtAllocCrowd(), dtFreeCrowd);
  Populate(*crowd, mesh, agents);

  std::clock_t spent = 0;
  // With 500 steps, 600 updates run, and the first 100 go untimed while agents get their first
  // paths and spread out.
  for (int step = -WarmUpSteps; step < steps; ++step) {
    KeepWalking(*crowd, mesh);
    // The clock starts after KeepWalking, so drawing random targets is not charged to the crowd.
    const std::clock_t start = std::clock();
    crowd->update(Time::FixedDelta, nullptr);
    if (step >= 0) spent += std::clock() - start;
  }
  return 1000.0 * static_cast<double>(spent) / CLOCKS_PER_SEC / steps;
}

}  // namespace kelvaro
