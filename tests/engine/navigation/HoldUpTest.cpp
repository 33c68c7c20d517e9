#include "engine/navigation/HoldUp.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"

namespace kelvaro::navigation {
namespace {

using Phase = HoldUp::Phase;

/// Walks for `seconds`, making `share` of the headway that it wishes, and stops where it loses patience.
float WalkFor(HoldUp& holdUp, float seconds, float share, float patience = 1) {
  float walked = 0;
  for (; walked < seconds && holdUp.Delay() <= patience; walked += Time::FixedDelta) {
    holdUp.Walked(share * Time::FixedDelta);
  }
  return walked;
}

TEST(HoldUpTest, AWalkerWithoutHeadwayLosesPatienceInASecondAndPassesThroughTheOthersForAMoment) {
  HoldUp holdUp;
  // A slow walk is headway.
  EXPECT_GE(WalkFor(holdUp, 5, 0.4f), 5);
  EXPECT_EQ(holdUp.Now(), Phase::Walking);
  EXPECT_NEAR(WalkFor(holdUp, 5, 0), 1, 0.05f);
  EXPECT_EQ(holdUp.Now(), Phase::Held);

  holdUp.GetPast({}, false);
  EXPECT_EQ(holdUp.Now(), Phase::Passing);
  EXPECT_TRUE(holdUp.Ghost());
  EXPECT_TRUE(holdUp.MindsObstacles());
  WalkFor(holdUp, 1.3f, 1);
  EXPECT_FALSE(holdUp.Ghost());
  EXPECT_EQ(holdUp.Now(), Phase::Walking);

  // Near its stop, it passes through nobody.
  holdUp.GetPast({}, false);
  holdUp.StopPassing();
  EXPECT_FALSE(holdUp.Ghost());
}

TEST(HoldUpTest, AWalkerGoesRoundAnObstacleByItsWayToTheEndAndOnlyOnceUntilItWalksFreelyAgain) {
  HoldUp holdUp;
  const std::vector<Vec3> wayRound{{1, 0, 0}, {0, 0, 1}};
  holdUp.GetPast(wayRound, false);
  EXPECT_EQ(holdUp.Now(), Phase::GoingRound);
  EXPECT_FALSE(holdUp.MindsObstacles());
  EXPECT_EQ(holdUp.Waypoint(), wayRound.back());

  // It keeps to the way round after it has stopped passing through the others.
  WalkFor(holdUp, 1.5f, 0.5f);
  EXPECT_FALSE(holdUp.Ghost());
  EXPECT_EQ(holdUp.Now(), Phase::GoingRound);
  holdUp.Reached();
  EXPECT_EQ(holdUp.Waypoint(), wayRound.front());
  holdUp.Reached();
  EXPECT_EQ(holdUp.Waypoint(), std::nullopt);
  EXPECT_EQ(holdUp.Now(), Phase::Walking);

  // Held on the way round, it does not try it again until it has walked freely.
  holdUp.GetPast(wayRound, false);
  WalkFor(holdUp, 5, 0);
  EXPECT_FALSE(holdUp.MayGoRound());
  holdUp.GetPast({}, holdUp.Ghost());
  WalkFor(holdUp, 1.3f, 1);
  EXPECT_TRUE(holdUp.MayGoRound());
}

TEST(HoldUpTest, AWalkerThatGetsNowhereEvenWhilePassingSqueezesThroughWhatHoldsItUp) {
  HoldUp holdUp;
  holdUp.GetPast({}, false);
  WalkFor(holdUp, 5, 0);
  holdUp.GetPast({}, holdUp.Ghost());
  EXPECT_EQ(holdUp.Now(), Phase::Squeezing);
  EXPECT_TRUE(holdUp.Squeezes());
  EXPECT_FALSE(holdUp.MindsObstacles());

  // For a moment: a new destination does not end it, the end of the pass does.
  holdUp.Restart();
  EXPECT_TRUE(holdUp.Squeezes());
  WalkFor(holdUp, 1.3f, 1);
  EXPECT_FALSE(holdUp.Squeezes());
  EXPECT_EQ(holdUp.Now(), Phase::Walking);
}

}  // namespace
}  // namespace kelvaro::navigation
