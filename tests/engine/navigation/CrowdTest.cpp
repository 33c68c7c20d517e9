/*
 * Sends groups of agents through the open, through doorways and among furniture, and checks that
 * they arrive in time and keep apart. Most tests place agents, play the world until a condition
 * holds or time runs out, and then look at positions. The two blocks of SendHeadOn walk into each
 * other by design, which is the hardest case for avoidance.
 */
#include "tests/engine/navigation/NavigationTest.h"

#include <algorithm>

namespace kelvaro {
namespace {

class CrowdTest : public NavigationTest {
 protected:
  /// Rows of agents north (+1) or south (-1) of the origin.
  static Vec3 PlaceInRows(int index, int perRow, float side) {
    // Places lie 0.6 apart, and the first row is 3 from the origin. With 6 to a row and side 1,
    // index 7 is in column 1 of the second row, at x = (1 - 3) * 0.6 = -1.2 and z = 6 * 0.6 = 3.6.
    return Vec3(index % perRow - perRow / 2, 0, 0) * 0.6f + Vec3(0, 0, 5 + index / perRow) * (0.6f * side);
  }

  /// Two blocks of agents that are to change places.
  static Agents SendHeadOn(int perSide, int perRow) {
    Agents agents;
    // The southern block comes first in the list and the northern one second, which tests rely on
    // when they work out an agent's goal from its index.
    for (const float side : {-1.0f, 1.0f}) {
      for (int i = 0; i < perSide; ++i) {
        agents.emplace_back(Send(PlaceInRows(i, perRow, side), PlaceInRows(i, perRow, -side)));
      }
    }
    return agents;
  }

  static float SmallestGap(const Agents& agents) {
    // Also the answer for fewer than two agents, so it must exceed the gaps that tests ask about.
    float gap = 100;
    for (std::size_t i = 0; i < agents.size(); ++i) {
      for (std::size_t j = 0; j < i; ++j) gap = std::min(gap, distance(agents[i]->Position(), agents[j]->Position()));
    }
    return gap;
  }
};

TEST_F(CrowdTest, WalkersInTheOpenPassEachOtherAndWhoeverStandsInTheWay) {
  const Agents agents{Send({-5, 0, 0}, {5, 0, 0}), Send({5, 0, 0}, {-5, 0, 0}), AddAgent({3, 0, 0})};
  float gap = 1;
  const auto done = [&] {
    // Measured before the return, so that the closest moment on the way counts and not just the
    // gap at the end.
    gap = std::min(gap, SmallestGap(agents));
    return agents[0]->ReachedEndOfPath() && agents[1]->ReachedEndOfPath();
  };
  EXPECT_TRUE(PlayUntil(done, 6.5f));
  EXPECT_GT(gap, 0.45f);
  EXPECT_THAT(agents[2]->Position(), IsWithin(0.001f, Vec3(3, 0, 0)));
}

TEST_F(CrowdTest, CrowdsThatMeetHeadOnInADoorwayGetThrough) {
  AddWallWithDoor(1.2f);
  const Agents agents = SendHeadOn(30, 6);
  ASSERT_TRUE(AllArrive(agents, 25));
  for (int i = 0; i < 60; ++i) {
    // The first 30 started in the south and belong in the north. The leeway allows for goals that
    // are crowded.
    EXPECT_THAT(agents[i]->Position(), IsWithin(2.2f, PlaceInRows(i % 30, 6, i < 30 ? 1 : -1)));
  }
}

TEST_F(CrowdTest, SomebodyStandingInADoorwayIsPassedThrough) {
  AddWallWithDoor(0.9f);
  AddAgent(Vec3(0));
  PathAgent& agent = Send({0, 0, -3}, {0, 0, 3});
  ASSERT_TRUE(Arrives(agent, 6));
  EXPECT_THAT(agent.Position(), IsWithin(2 * Close, Vec3(0, 0, 3)));
}

TEST_F(CrowdTest, TwentySentToOnePointGatherRoundWhoeverIsThere) {
  PathAgent& first = Send({1, 0, 0}, Vec3(0));
  ASSERT_TRUE(Arrives(first, 2));
  Agents agents{first};
  for (int i = 0; i < 20; ++i) agents.emplace_back(Send(PlaceInRows(i, 5, 1), Vec3(0)));

  const auto stopped = [&] { return std::ranges::all_of(agents, &PathAgent::ReachedCrowdedEndOfPath); };
  ASSERT_TRUE(PlayUntil(stopped, 10));
  EXPECT_TRUE(AllArrive(agents, 1.1f));
  EXPECT_GT(SmallestGap(agents), 0.3f);
  // The first was there before the others came and must not be pushed off the point.
  EXPECT_THAT(first.Position(), IsWithin(0.31f, Vec3(0)));
  for (const PathAgent* agent : agents) EXPECT_THAT(agent->Position(), IsWithin(2.2f, Vec3(0)));
}

TEST_F(CrowdTest, AgentsMayLeaveInTheThickOfIt) {
  Agents agents = SendHeadOn(20, 4);
  Play(2);
  for (int i = 0; i < 20; ++i) {
    // Takes from the end of the list, so over 20 frames the whole northern block goes and the
    // southern one walks on. The handle is dropped at once, so that AllArrive does not wait for an
    // agent that is gone.
    agents.back()->DestroyNode();
    agents.pop_back();
    Frames(1);
  }
  EXPECT_TRUE(AllArrive(agents, 15));
}

TEST_F(CrowdTest, NobodyGetsStuckWhileTheFloorIsRefurnishedAtRandom) {
  const auto anywhere = [] { return Vec3(Random::Range(-12.0f, 12.0f), 0, Random::Range(-12.0f, 12.0f)); };
  Agents agents(60);
  for (auto& agent : agents) agent = AddAgent(anywhere());
  std::vector<Handle<BoxCollider>> furniture(50);

  for (int round = 0; round < 4; ++round) {
    for (PathAgent* agent : agents) {
      agent->MaxSpeed = round % 2 == 0 ? 2 : 6;
      agent->SetDestination(anywhere());
    }
    for (auto& piece : furniture) {
      // The handles are empty in the first round. Later each piece is replaced while the agents
      // walk, so paths they already follow may become blocked.
      if (piece) Remove(*piece);
      piece = AddObstacle(anywhere(), {Random::Range(0.3f, 3.0f), 1, 0.8f}, Random::Range(0.0f, 360.0f));
      Frames(2);
    }
    ASSERT_TRUE(AllArrive(agents, 30)) << round;
    // Nobody may end up on top of a piece of furniture.
    for (const PathAgent* agent : agents) ASSERT_NEAR(agent->Position().y, 0, 0.001f);
  }
}

TEST_F(CrowdTest, ElevenHundredAreAllServedAtOnceAndAllArrive) {
  AddWallWithDoor(3);
  const Agents agents = SendHeadOn(550, 38);
  Play(1.2f);
  // After 1.2 seconds none of the 1100 may still be waiting for a path, however many asked at
  // once.
  EXPECT_TRUE(std::ranges::none_of(agents, &PathAgent::PathPending));
  EXPECT_TRUE(AllArrive(agents, 60));
}

}  // namespace
}  // namespace kelvaro
