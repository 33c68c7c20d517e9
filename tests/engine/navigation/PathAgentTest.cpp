/*
 * Sends single agents across the fixture's floor and checks what they report, where they end and
 * which way they face. A test gives a destination, plays time and reads the agent back. Arrives
 * both waits and sets a deadline, so a limit little above distance over speed also fails a walk
 * that dawdles. Where a test loops over agents, it destroys each one at the end of its round, so
 * that the next walks alone.
 */
#include <limits>

#include "tests/engine/navigation/NavigationTest.h"

namespace kelvaro {
namespace {

using PathAgentTest = NavigationTest;

constexpr float NotANumber = std::numeric_limits<float>::quiet_NaN();
constexpr float Infinity = std::numeric_limits<float>::infinity();

TEST_F(PathAgentTest, ReportsEachStageOfAWalkAndFacesAsAsked) {
  PathAgent& agent = Send({-5, 0, 0}, {5, 0, 0}, -WorldForward);
  EXPECT_TRUE(agent.PathPending());
  Play(1);
  EXPECT_TRUE(agent.HasPath() && !agent.PathPending() && !agent.ReachedCrowdedEndOfPath());
  EXPECT_THAT(agent.DesiredVelocity(), IsWithin(0.05f, Vec3(2, 0, 0)));
  EXPECT_THAT(agent.GetNode().Forward(), IsWithin(0.05f, WorldRight));

  // Ten units at 2 a second take 5 seconds. One has been played, so about 0.3 is left to spare.
  ASSERT_TRUE(Arrives(agent, 4.3f));
  EXPECT_TRUE(agent.ReachedCrowdedEndOfPath());
  EXPECT_EQ(agent.DesiredVelocity(), Vec3(0));
  Play(1);
  EXPECT_THAT(agent.Position(), IsWithin(Close, Vec3(5, 0, 0)));
  EXPECT_THAT(agent.GetNode().Forward(), IsWithin(0.01f, -WorldForward));

  agent.SetDestination(Vec3(0));
  EXPECT_FALSE(agent.ReachedCrowdedEndOfPath());
  // The teleport drops the walk to the origin that was just asked for: the agent has to stay where
  // it was put.
  agent.Teleport({3, 0, 3});
  Play(1);
  EXPECT_FALSE(agent.HasPath() || agent.PathPending() || agent.ReachedCrowdedEndOfPath());
  EXPECT_THAT(agent.Position(), IsWithin(0.001f, Vec3(3, 0, 3)));
}

TEST_F(PathAgentTest, WalksRoundCornersWithoutDawdlingAtAnySpeed) {
  AddObstacle({-3, 0, -2}, {18, 2, 0.4f});
  AddObstacle({3, 0, 2}, {18, 2, 0.4f});
  // The first wall ends at x = 6 and the second at x = -6, so the way is an S. Between the bare
  // wall ends it is 7.2 + 12.6 + 7.2 = 27; the rest is room for clearance at the corners.
  constexpr float Length = 31;
  for (const auto& [speed, stopDistance] : {std::pair{2.0f, 0.1f}, {6.0f, 0.1f}, {6.0f, 0.0f}, {2.0f, 1.0f}}) {
    PathAgent& agent = Send({0, 0, -6}, {0, 0, 6});
    agent.MaxSpeed = speed;
    agent.StopDistance = stopDistance;
    EXPECT_TRUE(Arrives(agent, Length / speed + 0.5f)) << speed;
    Frames(2);
    EXPECT_NEAR(glm::distance(agent.Position(), Vec3(0, 0, 6)), stopDistance, 0.05f);
    agent.DestroyNode();
  }
}

TEST_F(PathAgentTest, TurningBackAtFullSpeedIsNotBeingHeldUp) {
  PathAgent& agent = Send({-5, 0, 0}, {10, 0, 0});
  agent.MaxSpeed = 6;
  Play(1);
  const Vec3 justBehind = agent.Position() - WorldRight * 0.1f;
  agent.SetDestination(justBehind);
  ASSERT_TRUE(Arrives(agent, 1));
  EXPECT_THAT(agent.Position(), IsWithin(Close, justBehind));
}

TEST_F(PathAgentTest, MovesEvenlyBetweenPhysicsSteps) {
  PathAgent& agent = Send({-5, 0, 0}, {5, 0, 0});
  Play(1);
  // When these 60 frames end, about 2 of the walk's 5 seconds are gone, so none of them falls into
  // the stop at the goal.
  for (const float frame : {1 / 90.0f, 1 / 144.0f, 1 / 30.0f}) {
    for (int i = 0; i < 20; ++i) {
      const Vec3 before = agent.Position();
      TheWorld.Frame(frame);
      ASSERT_NEAR(glm::distance(before, agent.Position()) / frame, agent.MaxSpeed, 0.02f);
    }
  }
}

TEST_F(PathAgentTest, SitsWhereItIsPutAndGoesOnFromItsStandingPoint) {
  AddObstacle(Vec3(0), {2, 0.5f, 0.6f});
  const Vec3 seat(0, 0.3f, 0);
  const Vec3 stand(0, 0, 0.75f);
  PathAgent& agent = Send({0, 0, -4}, {0, 0, -1}, WorldForward);
  Play(0.5f);
  agent.SetEnabled(false);
  agent.GetNode().SetPosition(seat);
  agent.GetNode().SetRotation(Yaw(90));
  Play(1);
  EXPECT_EQ(agent.Position(), seat);
  EXPECT_EQ(agent.DesiredVelocity(), Vec3(0));

  agent.SetEnabled(true);
  agent.GetNode().SetPosition(stand);
  agent.SetDestination(stand);
  Frames(3);
  EXPECT_TRUE(agent.ReachedEndOfPath());
  EXPECT_THAT(agent.Position(), IsWithin(0.001f, stand));
  EXPECT_THAT(agent.GetNode().Forward(), IsWithin(0.001f, WorldRight));

  agent.SetDestination({5, 0, 5});
  Play(0.5f);
  // One unit is left from here, half a second's walk. From the standing point it would be about
  // 6.6, too far for the limit below, so the agent must go on from its new place.
  agent.GetNode().SetPosition({5, 0, 4});
  EXPECT_TRUE(Arrives(agent, 1));
}

TEST_F(PathAgentTest, RecoversFromAnyPositionAndAnyDestination) {
  // 3e38 is finite but overflows a float once squared, and the last point is finite but far below
  // the floor, so testing for finite values alone would not catch them.
  for (const Vec3 absurd : {Vec3(NotANumber), Vec3(Infinity, 0, -Infinity), Vec3(3e38f), Vec3(0, -500, 0)}) {
    PathAgent& agent = Send(absurd, {1, 0, 1});
    agent.GetNode().SetRotation(Yaw(NotANumber));
    Graph.UpdateGraph({absurd, absurd});
    ASSERT_TRUE(Arrives(agent, 12));
    EXPECT_THAT(agent.Position(), IsWithin(2 * Close, Vec3(1, 0, 1)));

    agent.SetDestination(absurd, absurd);
    ASSERT_TRUE(Arrives(agent, 12));
    EXPECT_TRUE(Graph.Area.Contains(agent.Position() + agent.GetNode().Forward() * 0.01f));
    agent.DestroyNode();
  }
}

TEST_F(PathAgentTest, WaitsOutAPauseAndAMissingGraph) {
  const Bounds area = Graph.Area;
  Graph.DestroyNode();
  PathAgent& agent = Send({-2, 0, 0}, {2, 0, 0});
  Play(1);
  Time::SetScale(0);
  Scenes::Root().AddChild("Graph").Add<PathGraph>().Area = area;
  Play(1);
  EXPECT_TRUE(agent.PathPending());
  EXPECT_EQ(agent.Position(), Vec3(-2, 0, 0));
  Time::SetScale(1);
  EXPECT_TRUE(Arrives(agent, 2.5f));
}

}  // namespace
}  // namespace kelvaro
