#include "engine/navigation/Avoidance.h"

#include <gtest/gtest.h>

#include <vector>

namespace kelvaro::navigation {
namespace {

TEST(AvoidanceTest, AnObstacleAheadCountsInACrowdToo) {
  const Body walker{.Velocity = {0, 0, 1.5f}, .Wish = {0, 0, 1.5f}, .Radius = 0.25f, .Walking = true, .Ghost = false};
  // Standing by the way on both sides, none of them in it.
  std::vector<Body> bystanders;
  for (int i = 0; i < Neighbours::Capacity; ++i) {
    const Vec3 at(i % 2 == 0 ? -1.1f : 1.1f, 0, 0.3f + 0.4f * static_cast<float>(i / 2));
    bystanders.push_back({.Position = at, .Radius = 0.25f, .Ghost = false});
  }
  Neighbours neighbours;
  for (const Body& other : bystanders) neighbours.Consider(other, glm::dot(other.Position, other.Position));
  const Body block{.Position = {0, 0, 1}, .Radius = 0.45f, .Ghost = false};
  Neighbours obstacles;
  obstacles.Consider(block, 1);

  // It slows or turns for the block as it would were it alone.
  Avoidance avoidance;
  EXPECT_GT(glm::length(avoidance.Swerve(walker, neighbours, obstacles, 10, true)), 0.3f);
}

}  // namespace
}  // namespace kelvaro::navigation
