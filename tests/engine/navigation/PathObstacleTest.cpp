#include "engine/navigation/PathObstacle.h"

#include <algorithm>
#include "tests/engine/navigation/NavigationTest.h"

namespace kelvaro {
namespace {

/// Lets itself be shoved, as a loose box does.
class Loose : public Component {
 public:
  void Shove(Vec3 shove) { GetNode().SetPosition(Position() + shove); }
};

/// Refuses every shove, as a box wedged against a wall does.
class Wedged : public Component {
 public:
  void Shove(Vec3 /*shove*/) { ++Refused; }
  int Refused = 0;
};

class PathObstacleTest : public NavigationTest {
 protected:
  static PathObstacle& AddBlock(Vec3 at, bool pushable = false) {
    Node& node = Scenes::Root().AddChild("Block", at);
    auto& obstacle = node.Add<PathObstacle>();
    obstacle.Radius = BlockRadius;
    if (pushable) obstacle.OnShoved = {&node.Add<Loose>(), &Loose::Shove};
    return obstacle;
  }

  static PathObstacle& AddWedgedBlock(Vec3 at) {
    PathObstacle& obstacle = AddBlock(at);
    obstacle.OnShoved = {&obstacle.GetNode().Add<Wedged>(), &Wedged::Shove};
    return obstacle;
  }

  /// Plays until all have arrived, and gives how near any of their centres came to any block's centre.
  float ClosestApproach(const Agents& agents, const std::vector<Handle<PathObstacle>>& blocks, float seconds) {
    float closest = 100;
    const auto done = [&] {
      for (const PathAgent* agent : agents) {
        for (const PathObstacle* block : blocks) {
          closest = std::min(closest, glm::length(Flat(agent->Position() - block->Position())));
        }
      }
      return std::ranges::all_of(agents, &PathAgent::ReachedEndOfPath);
    };
    EXPECT_TRUE(PlayUntil(done, seconds));
    return closest;
  }

  static constexpr float BlockRadius = 0.32f;
  /// An agent's radius less a step's worth of give.
  static constexpr float KeptApart = BlockRadius + 0.15f;
};

TEST_F(PathObstacleTest, WalkersGoRoundWhatStandsInTheirWayAndNeverThroughIt) {
  struct Case {
    const char* Name;
    std::vector<Vec3> Blocks;
    bool Pushable = false;
  };
  const std::vector<Case> cases{{"one on the line", {{0, 0, 0}}},
                                {"a pile", {{0, 0, 0}, {0, 0.36f, 0}, {0, 0.72f, 0}}},
                                {"a row of loose boxes across", {{-0.6f, 0, 0}, {0, 0, 0.05f}, {0.6f, 0, 0}}, true},
                                {"on the destination", {{0, 0, 4}}}};
  for (const Case& test : cases) {
    std::vector<Handle<PathObstacle>> blocks;
    for (const Vec3 at : test.Blocks) blocks.emplace_back(AddBlock(at, test.Pushable));
    const Agents agents{Send({0, 0, -4}, {0, 0, 4}), Send({0.1f, 0, 5.5f}, {-0.1f, 0, -4}),
                        Send({-4, 0, 0.1f}, {4, 0, 0})};
    EXPECT_GT(ClosestApproach(agents, blocks, 12), KeptApart) << test.Name;
    for (const auto& agent : agents) agent->DestroyNode();
    for (const auto& block : blocks) block->DestroyNode();
    Frames(1);
  }
}

TEST_F(PathObstacleTest, SomebodyStandingInADoorwayIsWalkedRoundByCrowdsFromBothSides) {
  AddWallWithDoor(2.2f);
  const std::vector<Handle<PathObstacle>> blocks{AddBlock(Vec3(0))};
  Agents agents;
  for (const float side : {-1.0f, 1.0f}) {
    for (int i = 0; i < 12; ++i) {
      const Vec3 from(static_cast<float>(i % 4 - 2) * 0.6f, 0, side * (4 + static_cast<float>(i / 4) * 0.6f));
      agents.emplace_back(Send(from, Flat(from) * Vec3(1, 0, -1)));
    }
  }
  EXPECT_GT(ClosestApproach(agents, blocks, 30), KeptApart);
}

TEST_F(PathObstacleTest, WhatFillsADoorwayHoldsNobodyUpForLong) {
  AddWallWithDoor(0.9f);
  // A loose box is shoved aside, and nobody walks into it.
  std::vector<Handle<PathObstacle>> blocks{AddBlock(Vec3(0), true)};
  Agents agents{Send({0.2f, 0, -3}, {0, 0, 3}), Send({-0.2f, 0, -4}, {0, 0, 4})};
  EXPECT_GT(ClosestApproach(agents, blocks, 20), BlockRadius);
  EXPECT_GT(glm::length(blocks[0]->Position()), 0.3f);
  for (const auto& agent : agents) agent->DestroyNode();
  blocks[0]->DestroyNode();

  // Somebody who stands there is walked through after a moment, from both sides, and stays where he is.
  blocks = {AddBlock(Vec3(0))};
  agents = {Send({0.2f, 0, -3}, {0, 0, 3}), Send({-0.2f, 0, 3.5f}, {0, 0, -3.5f}), Send({0.1f, 0, -4}, {0, 0, 4})};
  EXPECT_TRUE(AllArrive(agents, 10));
  EXPECT_EQ(blocks[0]->Position(), Vec3(0));
  for (const auto& agent : agents) agent->DestroyNode();
  blocks[0]->DestroyNode();

  // A box that refuses every shove, with somebody just behind it, is passed as he is.
  const PathObstacle& wedged = AddWedgedBlock(Vec3(0));
  AddBlock({0, 0, 0.6f});
  agents = {Send({0.2f, 0, -3}, {0, 0, 3}), Send({-0.2f, 0, 3.5f}, {0, 0, -3.5f})};
  EXPECT_TRUE(AllArrive(agents, 8)) << wedged.GetNode().Get<Wedged>()->Refused << " shoves refused";
}

TEST_F(PathObstacleTest, WhatComesToStandOnSomebodyWhoWaitsPushesItOutOfTheWay) {
  PathAgent& agent = Send({2, 0, 0}, {0, 0, 0.1f});
  ASSERT_TRUE(Arrives(agent, 3));
  PathObstacle& block = AddBlock({-1, 0, 0});
  for (int step = 0; step < 20; ++step) {
    block.GetNode().SetPosition({-1 + step * 0.05f, 0, 0});
    Frames(1);
  }
  Play(0.2f);
  EXPECT_GT(glm::length(Flat(agent.Position() - block.Position())), KeptApart);
  EXPECT_TRUE(agent.ReachedEndOfPath());
}

TEST_F(PathObstacleTest, AShovedBoxChangesTheGraphOnlyOnceItRestsSomewhereNew) {
  Node& box = Scenes::Root().AddChild("Box");
  box.Add<BoxCollider>(Vec3(0.6f), WorldUp * 0.3f);
  box.Add<PathObstacle>().Carves = true;
  // How far a walk along z, at `x`, strays to go round something.
  const auto detour = [&](float x) {
    float widest = 0;
    for (const Vec3 point : Graph.FindPath({x, 0, -3}, {x, 0, 3})) widest = std::max(widest, std::abs(point.x - x));
    return widest;
  };
  Play(1);
  ASSERT_GT(detour(0), 0.3f);

  // A jam shoves it a little at a time, with short pauses between.
  for (int shove = 1; shove <= 24; ++shove) {
    box.SetPosition({shove * 0.05f, 0, 0});
    Frames(3);
    EXPECT_GT(detour(0), 0.3f) << "after " << shove << " shoves";
  }
  Play(1);
  EXPECT_LT(detour(0), 0.05f);
  EXPECT_GT(detour(1.2f), 0.3f);
}

}  // namespace
}  // namespace kelvaro
