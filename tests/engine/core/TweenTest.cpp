/*
 * Checks that tweens end exactly on their goals, stop when killed or orphaned, and heed the pause
 * unless they run in real time. One shared callback counts completions, and the tests play well
 * past each end so that a second completion would show.
 */
#include "tests/support/WorldTest.h"

namespace kelvaro {
namespace {

struct TweenTest : WorldTest {
  Node& Subject = Scenes::Root().AddChild("Subject");
  int Completed = 0;
  Action Complete = [this] { ++Completed; };
};

TEST_F(TweenTest, EveryKindEndsExactlyOnItsGoalAndCompletesOnce) {
  Node& puncher = Scenes::Root().AddChild("Puncher");
  Tweens::Move(Subject, {1, 2, 3}, 1).SetEase(Ease::OutBack).OnComplete(Complete);
  Tweens::Scale(Subject, 2, 1);
  Tweens::Rotate(Subject, Yaw(90), 1);
  Tweens::PunchScale(puncher, Vec3(0.5f), 1, 2);
  Tweens::Jump(puncher, {4, 0, 0}, 1, 1, 1);

  Play(0.26f);
  // The punch adds at most 0.5 to a scale of 1, so this catches it near its peak; by the end it
  // must be back at 1.
  EXPECT_GT(puncher.LocalScale().x, 1.4f);
  EXPECT_GT(puncher.Position().y, 0.7f);
  Play(2);
  EXPECT_EQ(Subject.Position(), Vec3(1, 2, 3));
  EXPECT_EQ(Subject.LocalScale(), Vec3(2));
  EXPECT_NEAR(Subject.Forward().x, 1, 1e-5f);
  EXPECT_EQ(puncher.LocalScale(), Vec3(1));
  EXPECT_EQ(puncher.Position(), Vec3(4, 0, 0));
  // Five tweens ran, but only the move carries the callback.
  EXPECT_EQ(Completed, 1);
  EXPECT_EQ(Tweens::Count(), 0U);
}

TEST_F(TweenTest, AKilledOrOrphanedTweenNeverCompletes) {
  const Tween move = Tweens::Move(Subject, {10, 0, 0}, 1).SetEase(Ease::Linear).OnComplete(Complete);
  Tweens::Scale(Subject, 2, 3).OnComplete(Complete);
  Play(0.5f);
  move.Kill();
  Play(1);
  // Half of 10 after half a second: killing leaves the node where it was.
  EXPECT_NEAR(Subject.Position().x, 5, 1e-3f);

  Subject.Destroy();
  // Plays past the end of the 3 s scaling, which had run for 1.5 s when its node went.
  Play(3);
  EXPECT_EQ(Completed, 0);
  EXPECT_EQ(Tweens::Count(), 0U);
}

TEST_F(TweenTest, OnlyRealTimeTweensRunWhilePausedAndAKeptOneRestarts) {
  Time::SetScale(0);
  Tweens::Scale(Subject, 2, 0.1f);
  const Tween move = Tweens::Move(Subject, {1, 0, 0}, 0.1f).InRealTime().Keep().OnComplete(Complete);
  Play(1);
  EXPECT_EQ(Subject.LocalScale().x, 1);

  move.Restart();
  move.Pause();
  Play(1);
  // Restarting went back to the beginning, and the pause holds it there.
  EXPECT_EQ(Subject.Position().x, 0);
  move.Restart();
  Play(1);
  // Once from the first run and once from the last, as Restart also lifts the pause.
  EXPECT_EQ(Completed, 2);
}

}  // namespace
}  // namespace kelvaro
