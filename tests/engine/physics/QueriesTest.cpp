/*
 * Checks rays, box overlaps and sphere sweeps against blocks placed by hand. No test here plays a
 * frame, so the queries must see a move, a resize or a removal without a physics step between.
 * Many of the expected values lie just inside or just outside a face worked out from a block's
 * place and size.
 */
#include <limits>

#include "tests/engine/physics/PhysicsTest.h"

namespace kelvaro {
namespace {

using Queries = PhysicsTest;

TEST_F(Queries, RayHitsTheNearestOnItsLayersButNotWhatItStartsIn) {
  Block({0, 1, 0}, Vec3(1));
  Block({0, 1, 2}, Vec3(1), NoRotation, 31);
  Block({0, 1, 8}, Vec3(1));
  // Turned by 90 degrees, its long side runs along z from 3 to 7, so the ray meets it at 3 and not
  // at 4.5.
  Node& near = Block({0, 1, 5}, {4, 1, 1}, Yaw(90));

  const auto hit = Physics::Raycast({0, 1, 0}, {0, 0, 7}, 10, Blocks);
  ASSERT_TRUE(hit);
  EXPECT_EQ(&hit->Collider->GetNode(), &near);
  EXPECT_NEAR(hit->Distance, 3, 1e-4);
  EXPECT_THAT(hit->Point, IsNear(Vec3(0, 1, 3), 1e-4f));
  EXPECT_THAT(hit->Normal, IsNear(-WorldForward, 1e-4f));
  EXPECT_FALSE(Physics::Raycast({0, 1, 0}, WorldForward, 2.9f, Blocks));
  EXPECT_TRUE(Physics::Raycast({0, 1, 0}, WorldForward, 2.9f, AllLayers));
}

// Neighbours whose colliders overlap a little, as a shelf's slots do, meet the ray on one face at their seam.
TEST_F(Queries, RayAtASeamTakesTheColliderItIsFurtherInside) {
  constexpr float Apart = 0.96f;
  for (const bool leftFirst : {true, false}) {
    Node* left = nullptr;
    Node* right = nullptr;
    for (const bool makingLeft : {leftFirst, !leftFirst}) {
      (makingLeft ? left : right) = &Block({makingLeft ? -Apart / 2 : Apart / 2, 1, 0}, Vec3(1));
    }
    // The blocks overlap from x = -0.02 to 0.02, and their faces are equally far along the ray. At
    // x = 0.01 the ray is 0.03 inside the right one but 0.01 inside the left, so the right one is
    // taken, whichever was made first.
    for (const auto& [x, taken] : {std::pair{0.01f, right}, std::pair{-0.01f, left}}) {
      const auto hit = Physics::Raycast({x, 1, -5}, WorldForward, 10, Blocks);
      ASSERT_TRUE(hit);
      EXPECT_EQ(&hit->Collider->GetNode(), taken) << "at x " << x << (leftFirst ? ", left made first" : "");
    }
    left->Destroy();
    right->Destroy();
  }
}

TEST_F(Queries, SeeEveryChangeToAColliderAtOnce) {
  Node& parent = Scenes::Root().AddChild("Parent");
  Node& block = Block({0, 1, 0}, Vec3(1));
  block.SetParent(parent);
  const auto isAt = [](float x) { return !Physics::CollidersIn(Bounds::Around({x, 1, 0}, Vec3(0)), Blocks).empty(); };
  EXPECT_TRUE(isAt(0));

  for (const float x : {10.0f, 20.0f}) {
    parent.SetPosition({x, 0, 0});
    EXPECT_TRUE(isAt(x));
    EXPECT_FALSE(isAt(x - 10));
  }
  block.Get<BoxCollider>()->SetSize({4, 1, 1});
  EXPECT_TRUE(isAt(21.9f));
  block.SetLocalScale(0.5f);
  EXPECT_FALSE(isAt(21.9f));
  parent.SetActive(false);
  EXPECT_FALSE(isAt(20));
  parent.SetPosition({30, 0, 0});
  parent.SetActive(true);
  EXPECT_TRUE(isAt(30));
  block.SetLocalScale(1);
  parent.Destroy();
  EXPECT_FALSE(isAt(30));
}

TEST_F(Queries, OverlapMindsTheTurnAndIgnoresMereTouch) {
  Block({0, 1, 0}, Vec3(2));
  const auto overlaps = [](const TurnedBox& box) { return !Physics::OverlapBox(box, Blocks).empty(); };
  EXPECT_TRUE(overlaps({{0, 1, 0}, Vec3(0.1f)}));
  EXPECT_TRUE(overlaps({{1.95f, 1, 0}, Vec3(1)}));
  EXPECT_FALSE(overlaps({{2, 1, 0}, Vec3(1), Yaw(270)}));
  // Here the thin box's long axis points at the block's corner. In the next line it runs across in
  // front of it, where only the axis-aligned bounds of the two would overlap.
  EXPECT_TRUE(overlaps({{2, 1, 2}, {0.1f, 1, 2}, Yaw(45)}));
  EXPECT_FALSE(overlaps({{2, 1, 2}, {0.1f, 1, 2}, Yaw(-45)}));
}

TEST_F(Queries, EndlessSweepTouchesWhatIsAheadOrAtItsStart) {
  Node& block = Block({}, Vec3(1));
  // A block reaches 0.5 from its middle, so at 5.4 its face is 4.9 away, within the radius of 5.
  // The last one is within 5 on x and on y, but its nearest edge, at (4, 4), is 5.66 from the
  // path.
  const std::pair<Vec3, bool> cases[] = {{{0, 0, 0}, true},     {{0, 0, -5.4f}, true},  {{0, 0, -5.6f}, false},
                                         {{5.4f, 0, 40}, true}, {{5.6f, 0, 40}, false}, {{4.5f, 4.5f, 40}, false}};
  for (const auto& [place, touched] : cases) {
    block.SetPosition(place);
    const auto all = Physics::SweepSphere(Vec3(0), 5, WorldForward, std::numeric_limits<float>::infinity(), Blocks);
    EXPECT_EQ(all.size(), touched ? 1U : 0U) << place.x << " " << place.y << " " << place.z;
  }
}

}  // namespace
}  // namespace kelvaro
