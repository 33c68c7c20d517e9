// The fixture of navigation tests: a floor of 24 x 24 round the origin, its graph, and ways to furnish and people it.
#pragma once

#include <fmt/format.h>

#include <algorithm>

#include "engine/navigation/PathAgent.h"
#include "engine/navigation/PathGraph.h"
#include "tests/support/WorldTest.h"

namespace kelvaro {

MATCHER_P2(IsWithin, tolerance, point,
           fmt::format("is within {} of {}, {}, {}", tolerance, point.x, point.y, point.z)) {
  *result_listener << fmt::format("at {}, {}, {}", arg.x, arg.y, arg.z);
  return glm::distance(arg, point) <= tolerance;
}

class NavigationTest : public WorldTest {
 protected:
  using Agents = std::vector<Handle<PathAgent>>;

  static constexpr int FloorLayer = 1;
  /// The default stop distance, and a little.
  static constexpr float Close = 0.11f;

  NavigationTest() {
    AddFloor({0, -0.1f, 0}, {24, 0.2f, 24});
    Graph.Area = Bounds::Around(Vec3(0), {24, 14, 24});
    Graph.Walkable = MaskOf(FloorLayer);
  }

  static void AddFloor(Vec3 center, Vec3 size, Quat rotation = NoRotation) {
    Node& node = Scenes::Root().AddChild("Floor", center, rotation);
    node.Layer = FloorLayer;
    node.Add<BoxCollider>(size);
  }

  /// Also patches the graph.
  BoxCollider& AddObstacle(Vec3 foot, Vec3 size, float yaw = 0) {
    auto& box = Scenes::Root().AddChild("Obstacle", foot, Yaw(yaw)).Add<BoxCollider>(size, WorldUp * (size.y / 2));
    Graph.UpdateGraph(box.WorldBounds());
    return box;
  }

  void Remove(BoxCollider& obstacle) {
    Graph.UpdateGraph(obstacle.WorldBounds());
    obstacle.DestroyNode();
  }

  /// A wall along z = 0 with an opening at the origin.
  void AddWallWithDoor(float width) {
    for (const float side : {-1.0f, 1.0f}) AddObstacle({side * (6 + width / 2), 0, 0}, {12, 3, 0.2f});
  }

  static PathAgent& AddAgent(Vec3 position) { return Scenes::Root().AddChild("Agent", position).Add<PathAgent>(); }

  static PathAgent& Send(Vec3 from, Vec3 to, Vec3 facing = Vec3(0)) {
    PathAgent& agent = AddAgent(from);
    agent.SetDestination(to, facing);
    return agent;
  }

  bool Arrives(const PathAgent& agent, float seconds) {
    return PlayUntil([&] { return agent.ReachedEndOfPath(); }, seconds);
  }

  bool AllArrive(const Agents& agents, float seconds) {
    return PlayUntil([&] { return std::ranges::all_of(agents, &PathAgent::ReachedEndOfPath); }, seconds);
  }

  PathGraph& Graph = Scenes::Root().AddChild("Graph").Add<PathGraph>();
};

}  // namespace kelvaro
