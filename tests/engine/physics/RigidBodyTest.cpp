/*
 * Drops boxes onto a floor and blocks, and checks where they come to rest, how they move on the
 * way, and that they respond when nodes are moved, switched off or destroyed. Drop makes a box and
 * keeps a handle to it in Boxes; ComeToRest plays until all of those sleep. A box's origin is the
 * middle of its underside, so lying flat it has the height of the surface beneath it.
 */
#include "engine/physics/RigidBody.h"

#include <algorithm>
#include <limits>

#include "tests/engine/physics/PhysicsTest.h"

namespace kelvaro {
namespace {

class FallingBoxes : public PhysicsTest {
 protected:
  static constexpr int BoxLayer = 6;
  static constexpr float BoxHeight = 0.4f;

  /// The node's origin is the middle of the box's underside.
  Node& Drop(Vec3 position) {
    return Spawn([&](Node& node) {
      node.Layer = BoxLayer;
      node.SetLocalPosition(position);
      Boxes.emplace_back(node.Add<RigidBody>())->CollidesWith = MaskOf(FloorLayer, BlockLayer, BoxLayer);
      node.Add<BoxCollider>(Vec3(0.6f, BoxHeight, 0.5f), Vec3(0, BoxHeight / 2, 0));
    });
  }

  bool ComeToRest() {
    // A box destroyed during the test leaves an empty handle, which counts as at rest.
    const auto resting = [](const RigidBody* box) { return !box || box->IsSleeping(); };
    return PlayUntil([&] { return std::ranges::all_of(Boxes, resting); }, 20);
  }

  std::vector<Handle<RigidBody>> Boxes;
};

TEST_F(FallingBoxes, StackSleepAndFallAgainWhenTheirSupportGoes) {
  Node& table = Block({0, 0.5f, 0}, Vec3(1));
  Node& bottom = Drop({0, 1.2f, 0});
  Node& second = Drop({0.03f, 1.8f, 0});
  Drop({0, 2.4f, 0.03f});
  Node& top = Drop({0, 3, 0});
  const auto expectTopAt = [&](float height) {
    EXPECT_TRUE(ComeToRest());
    EXPECT_THAT(top.Position(), IsNear(Vec3(0, height, 0), 0.12f));
  };
  // The table's top is at 1, so the four undersides rest at 1, 1.4, 1.8 and 2.2. Each box taken
  // out lowers the top one by 0.4; without the table the two that are left stand on the floor, the
  // upper one at 0.4.
  expectTopAt(1 + 3 * BoxHeight);
  bottom.SetActive(false);
  expectTopAt(1 + 2 * BoxHeight);
  second.Destroy();
  expectTopAt(1 + BoxHeight);
  table.SetPosition({5, 0.5f, 0});
  expectTopAt(BoxHeight);
}

TEST_F(FallingBoxes, CarryOnFromWhereTheGamePutsThem) {
  // Layer 9 is not in the boxes' CollidesWith, so the box must fall through this block to the
  // floor.
  Block({0, 1, 0}, Vec3(2), NoRotation, 9);
  Node& box = Drop({200, 0, 0});
  ASSERT_TRUE(PlayUntil([&] { return box.Position().y < -10; }, 5));
  box.SetPosition({0, 6, 0});
  Frames(2);
  // The box had fallen more than 10 units; the speed it gathered must not carry on from the new
  // place.
  EXPECT_THAT(box.Position(), IsNear(Vec3(0, 6, 0), 0.02f));
  float lowest = 0;
  for (int i = 0; i < 100; ++i) {
    Frames(1);
    lowest = std::min(lowest, box.Position().y);
  }
  EXPECT_GT(lowest, -0.05f);
  ASSERT_TRUE(ComeToRest());
  EXPECT_THAT(box.Position(), IsNear(Vec3(0), 0.1f));

  box.SetActive(false);
  box.SetPosition({5, 1, 5});
  box.SetActive(true);
  ASSERT_TRUE(ComeToRest());
  const auto hit = Physics::Raycast({5, 2, 5}, -WorldUp, 3, AllLayers);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->Point.y, BoxHeight, 0.01f);
}

TEST_F(FallingBoxes, EaseApartWhenMadeInsideEachOtherAndAWall) {
  Block({0.6f, 2, 0}, {1, 4, 10});
  std::vector<Vec3> before(8, Vec3(0, 0.01f, 0));
  for (const Vec3 place : before) Drop(place);
  for (int frame = 0; frame < 200; ++frame) {
    Frames(1);
    for (std::size_t i = 0; i < Boxes.size(); ++i) {
      const Vec3 move = Boxes[i]->Position() - std::exchange(before[i], Boxes[i]->Position());
      // Downward movement is left out, as the boxes may fall; only sideways and upward speed is
      // held below 5.
      ASSERT_LT(glm::length(Vec3(move.x, std::max(move.y, 0.0f), move.z)) / FrameTime, 5);
    }
  }
  EXPECT_TRUE(ComeToRest());
  for (const RigidBody* box : Boxes) {
    TurnedBox core = box->GetNode().Get<BoxCollider>()->WorldBox();
    EXPECT_GT(core.Center.y, 0);
    EXPECT_LT(glm::length(Flat(core.Center)), 2.5f);
    // Shrunk by 0.03 on each side, so that boxes resting against each other do not count. The one
    // overlap left is the box itself.
    core.HalfExtents -= 0.03f;
    EXPECT_EQ(Physics::OverlapBox(core, AllLayers).size(), 1U);
  }
}

TEST_F(FallingBoxes, MoveInEveryFrameBetweenSteps) {
  Node& box = Drop({0, 6, 0});
  Frames(5);
  for (int i = 0; i < 20; ++i) {
    const float before = box.Position().y;
    TheWorld.Frame(1 / 144.0f);
    EXPECT_LT(box.Position().y, before);
  }
}

TEST_F(FallingBoxes, AbsurdPlacesHarmNoOtherBox) {
  for (const float absurd : {std::nanf(""), std::numeric_limits<float>::infinity(), 3e38f, -1e20f}) {
    Drop(Vec3(absurd));
    Drop({20, 1, 0}).SetLocalRotation({absurd, 0, absurd, 0});
    Drop({-20, 1, 0}).SetLocalRotation({0, 0, 0, 0});
    Block(Vec3(absurd), Vec3(1));
    EXPECT_FALSE(Physics::Raycast(Vec3(absurd), WorldUp, 1, AllLayers));
  }
  Node& sound = Drop({0, 1, 0});
  Play(3);
  EXPECT_THAT(sound.Position(), IsNear(Vec3(0), 0.02f));
  // The length squares each coordinate, which overflows a float for 3e38 and -1e20 as well, so no
  // box may still be at such a place.
  for (const RigidBody* box : Boxes) EXPECT_TRUE(std::isfinite(glm::length(box->Position())));
}

}  // namespace
}  // namespace kelvaro
