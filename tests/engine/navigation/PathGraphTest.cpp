/*
 * Checks how the graph is built, patched and searched, partly through FindPath itself and partly
 * through agents that walk on it. AddObstacle and Remove queue a patch, which comes in over the
 * next frames unless ApplyUpdates or Scan brings the graph up to date at once. A test that asks
 * FindPath after such a change therefore first plays some time or calls one of those two. Where a
 * goal cannot be stood on or reached, the expected end is worked out from the nearest box face
 * plus some clearance.
 */
#include "tests/engine/navigation/NavigationTest.h"

#include <algorithm>

namespace kelvaro {
namespace {

using PathGraphTest = NavigationTest;

TEST_F(PathGraphTest, AStandingPointBesideAFixtureIsReachedHoweverItIsTurned) {
  for (float yaw = 0; yaw <= 90; yaw += 15) {
    const Vec3 foot(yaw / 70, 0, yaw / 110);
    BoxCollider& shelf = AddObstacle(foot, {2, 1.8f, 0.8f}, yaw);
    // Half the shelf's depth is 0.4, so the point lies 0.45 in front of its face and turns along
    // with it: at yaw 0 it is (0.5, 0, 0.85).
    const Vec3 stand = foot + Yaw(yaw) * Vec3(0.5f, 0, 0.4f + 0.45f);
    PathAgent& agent = Send({-2, 0, -2}, stand);
    ASSERT_TRUE(Arrives(agent, 5));
    Frames(1);
    EXPECT_THAT(agent.Position(), IsWithin(Close + 0.05f, stand)) << yaw;
    agent.DestroyNode();
    Remove(shelf);
  }
}

TEST_F(PathGraphTest, NobodyEndsOnTopOfOrInsideAnObstacle) {
  AddObstacle({-5, 0, 0}, {4, 0.7f, 4});
  AddObstacle({5, 0, 0}, {4, 4, 4});
  const Agents agents{Send({-5, 0.7f, 0}, {5, 0, -1}), Send({5, 0, 0}, {-5, 0.7f, 1})};
  ASSERT_TRUE(AllArrive(agents, 12));
  // The goal (5, 0, -1) is inside the tall block, whose nearest face is z = -2, so the walk ends
  // 0.25 beyond that face. The other goal, on top of the low block, is likewise moved off it and
  // down to the floor.
  EXPECT_THAT(agents[0]->Position(), IsWithin(0.2f, Vec3(5, 0, -2.25f)));
  EXPECT_THAT(agents[1]->Position(), IsWithin(0.2f, Vec3(-5, 0, 2.25f)));
}

TEST_F(PathGraphTest, AClosedShopIsWalkedUpToAndEnteredOnceItOpens) {
  AddWallWithDoor(2);
  BoxCollider& shutter = AddObstacle(Vec3(0), {2, 3, 0.2f});
  PathAgent& early = Send({0, 0, -3}, {4, 0, 4});
  ASSERT_TRUE(Arrives(early, 4));
  // The shutter closes the only opening, so the agent stops on its own side of the wall, level
  // with the goal's x.
  EXPECT_THAT(early.Position(), IsWithin(0.2f, Vec3(4, 0, -0.4f)));

  PathAgent& late = Send({-8, 0, -10}, {-8, 0, 4});
  Play(1);
  Remove(shutter);
  ASSERT_TRUE(Arrives(late, 12));
  EXPECT_THAT(late.Position(), IsWithin(2 * Close, Vec3(-8, 0, 4)));
}

TEST_F(PathGraphTest, AnObstacleDroppedOnAnAgentAndOnItsGoalStopsNobody) {
  PathAgent& agent = Send({-6, 0, 0}, {6, 0, 0});
  Play(1);
  const Bounds onAgent = AddObstacle(agent.Position(), Vec3(2)).WorldBounds();
  const Bounds onGoal = AddObstacle({6, 0, 0}, Vec3(2)).WorldBounds();
  for (int i = 0; i < 30; ++i) {
    const Vec3 before = agent.Position();
    Frames(1);
    ASSERT_THAT(agent.Position(), IsWithin(0.11f, before)) << "it steps out, and does not jump";
  }
  EXPECT_FALSE(onAgent.Contains(agent.Position() + WorldUp));
  ASSERT_TRUE(Arrives(agent, 8));
  EXPECT_FALSE(onGoal.Contains(agent.Position() + WorldUp));
  EXPECT_THAT(agent.Position(), IsWithin(1.5f, Vec3(6, 0, 0)));
}

TEST_F(PathGraphTest, WhatIsLooseIsWalkedRoundWhereThereIsRoomAndCrossedWhereThereIsNone) {
  constexpr int LooseLayer = 2;
  Graph.Loose = MaskOf(LooseLayer);
  // Gives the shortest flat distance from a point to the path's segments, not just to its corners.
  // A straight walk from (0.1, 0, -4) to (0, 0, 4) passes the origin at 0.05, though both its ends
  // are 4 away.
  const auto nearest = [](const std::vector<Vec3>& path, Vec3 from) {
    float nearest = 100;
    for (std::size_t i = 1; i < path.size(); ++i) {
      const Vec3 along = Flat(path[i] - path[i - 1]);
      const float share = std::clamp(glm::dot(Flat(from - path[i - 1]), along) / glm::dot(along, along), 0.0f, 1.0f);
      nearest = std::min(nearest, glm::length(Flat(path[i - 1] + along * share - from)));
    }
    return nearest;
  };
  const auto addLoose = [&](Vec3 size) -> BoxCollider& {
    BoxCollider& box = AddObstacle(Vec3(0), size);
    box.GetNode().Layer = LooseLayer;
    Play(0.1f);
    return box;
  };
  const auto walk = [&] { return Graph.FindPath({0.1f, 0, -4}, {0, 0, 4}); };

  BoxCollider& lone = addLoose({0.5f, 0.36f, 0.4f});
  EXPECT_GT(nearest(walk(), Vec3(0)), 0.4f) << "in open floor it goes round";
  Remove(lone);

  AddWallWithDoor(1);
  addLoose({1, 0.36f, 0.4f});
  EXPECT_THAT(walk().back(), IsWithin(0.05f, Vec3(0, 0, 4))) << "filling a doorway, it is crossed";
}

TEST_F(PathGraphTest, AnAgentStepsOutNeitherThroughAWallNorIntoAPocket) {
  AddObstacle({0, 0, 6}, {24, 3, 0.2f});
  PathAgent& buried = AddAgent({-6, 0, 5.6f});
  PathAgent& walledIn = AddAgent({6, 0, 5.3f});
  Frames(1);
  // The nearest way out of this box is its face at z = 6, only 0.4 off, but the wall stands there,
  // so the agent has to leave by a farther side.
  AddObstacle({-6, 0, 5}, {3, 2, 2});
  // With the wall behind them, these three boxes close in a free patch of about 1 x 1 round the
  // agent, from which no open way leads to the goal.
  for (const Vec3 foot : {Vec3(4.9f, 0, 5.3f), Vec3(7.1f, 0, 5.3f), Vec3(6, 0, 4.2f)}) AddObstacle(foot, Vec3(1.2f));

  buried.SetDestination({-6, 0, 0});
  walledIn.SetDestination({6, 0, 0});
  ASSERT_TRUE(AllArrive({buried, walledIn}, 5));
  EXPECT_NEAR(buried.Position().z, 0, 2 * Close);
  EXPECT_NEAR(walledIn.Position().z, 0, 2 * Close);
}

TEST_F(PathGraphTest, ScansAndPatchesUnderAWalkerDoNotSlowIt) {
  PathAgent& agent = Send({-6, 0, 0}, {6, 0, 1});
  for (int i = 0; i < 10; ++i) {
    Play(0.5f);
    if (i % 5 == 0) Graph.Scan();
    Graph.UpdateGraph(Bounds::Around(agent.Position() + Vec3(i % 2 * 6, 0, 0), Vec3(1)));
  }
  // The walk is about 12 units, 6 seconds at speed 2. Five have been played, so all the scans and
  // patches together may cost it about 0.4.
  EXPECT_TRUE(Arrives(agent, 1.4f));
}

TEST_F(PathGraphTest, AWholeCrowdOnARebuiltTileWalksOnWithoutWaitingForPlans) {
  // More than can be planned in one step, so that any who must wait for a new plan would stand still.
  Agents agents;
  for (int i = 0; i < 30; ++i) agents.push_back(Send({-7 + i % 5 * 0.8f, 0, -3 + i / 5 * 0.8f}, {7, 0, i / 5 - 3.0f}));
  Play(0.3f);
  // Covers x from -7.5 to -3.5 and z from -4 to 2, and with that the starting place of every
  // agent.
  Graph.UpdateGraph(Bounds::Around({-5.5f, 0, -1}, {4, 2, 6}));
  for (int frame = 0; frame < 10; ++frame) {
    Frames(1);
    for (const PathAgent* agent : agents) ASSERT_FALSE(agent->PathPending()) << "frame " << frame;
  }
  EXPECT_TRUE(AllArrive(agents, 15));
}

TEST_F(PathGraphTest, AQueuedPatchIsInByTheStepAfterNextAndOneMadeAtOnceOutlivesItsRebuildUnderWay) {
  // How far a walk across z = 0 strays to go round a wall along it.
  const auto detour = [&] {
    float widest = 0;
    for (const Vec3 point : Graph.FindPath({0, 0, -3}, {0, 0, 3})) widest = std::max(widest, std::abs(point.x));
    return widest;
  };
  const auto addWall = [&] { return &AddObstacle(Vec3(0), {8, 2, 0.4f}); };
  Frames(1);
  BoxCollider* wall = addWall();
  Frames(2);
  // The wall reaches x = 4 on either side, so a way round it strays more than 4, while a straight
  // one strays 0.
  ASSERT_GT(detour(), 3);

  // The step starts rebuilding without the wall; the wall is back, and taken in at once, before that rebuild is in.
  Remove(*wall);
  Frames(1);
  wall = addWall();
  Graph.ApplyUpdates();
  EXPECT_GT(detour(), 3);
  Frames(3);
  EXPECT_GT(detour(), 3) << "the older rebuild came in over the newer";

  // A scan while a rebuild is under way is whole at once, and stays so.
  Remove(*wall);
  Frames(1);
  Graph.Scan();
  EXPECT_LT(detour(), 0.05f);
  Frames(3);
  EXPECT_LT(detour(), 0.05f);
}

TEST_F(PathGraphTest, ANarrowRampIsWalkedAtItsTrueHeightToTheStoreyAbove) {
  // It climbs along +z from z = -5 to a landing that hangs over the floor.
  constexpr float Rise = 5;
  const float run = Rise / std::tan(glm::radians(30.0f));
  const Quat tilt = Euler({-30, 0, 0});
  const Vec3 middle(0.3f, Rise / 2, run / 2 - 5);
  AddFloor(middle - tilt * WorldUp * 0.1f, {1.1f, 0.2f, 2 * Rise}, tilt);
  for (const float side : {-0.6f, 0.6f}) {
    Scenes::Root().AddChild("Rail", middle + tilt * Vec3(side, 0.4f, 0), tilt).Add<BoxCollider>(Vec3(0.1f, 1, 10));
  }
  AddFloor({0, Rise - 0.1f, run - 3}, {8, 0.2f, 4});

  const Vec3 below(2, 0, 6);
  const Vec3 above(2, Rise, 6);
  const Agents agents{Send(below, above), Send(above, below)};
  float worstError = 0;
  const auto done = [&] {
    for (const PathAgent* agent : agents) {
      const Vec3 at = agent->Position();
      // On the ramp the height follows from z: at z = -0.67 it is half of 5. Feet below 0.01 count
      // as on the lower floor, since the walk there passes under the landing, where z alone would
      // give 5.
      const float height = at.y < 0.01f ? 0 : std::clamp((at.z + 5) / run, 0.0f, 1.0f) * Rise;
      worstError = std::max(worstError, std::abs(at.y - height));
    }
    return std::ranges::all_of(agents, &PathAgent::ReachedEndOfPath);
  };
  ASSERT_TRUE(PlayUntil(done, 16));
  EXPECT_LT(worstError, 0.02f);
  EXPECT_THAT(agents[0]->Position(), IsWithin(2 * Close, above));
  EXPECT_THAT(agents[1]->Position(), IsWithin(2 * Close, below));
}

}  // namespace
}  // namespace kelvaro
