/*
 * Watches a hired cleaner choose between pieces of litter by age and by claim. Each test drops
 * litter with set ages, hires the cleaner and plays until the handles turn empty, which is how it
 * learns that a piece was removed. The ClearObject of a piece marks who has claimed it.
 */
#include "game/Scripts/NPC/Purifier.h"
#include "game/Scripts/SaveObjectClass/Rubbish.h"
#include "scenes/hands/LooseObjects.h"
#include "tests/support/store/StaffFixture.h"

namespace kelvaro {
namespace {

class Cleaner : public StaffFixture {
 protected:
  static Handle<Rubbish> Drop(Vec3 position, int age) {
    Rubbish* litter = Instantiate<Rubbish>(LitterTemplates()[0], *Game().SaveObjectRoot, position, NoRotation);
    litter->LiveTime = age;
    return litter;
  }
};

TEST_F(Cleaner, SweepsTheOldestFirstAndGoesBackToItsCartBetweenTrips) {
  const auto fresh = Drop({-12, 0, -3}, 5);
  const Vec3 farOff{5, 0, -6};
  const auto oldest = Drop(farOff, 40);
  const auto older = Drop({-12, 0, 4}, 12);
  const auto cleaner = Hire<Purifier>(StationOf(0), 1);
  const Vec3 home = cleaner->Position();

  // Age decides and not distance: the piece aged 40 goes first although it lies farthest off.
  ASSERT_TRUE(PlayUntil([&] { return !oldest; }, 30));
  EXPECT_NEAR(Apart(cleaner->Position(), farOff), 1, 0.2);
  EXPECT_TRUE(older && fresh && cleaner->Tool->ActiveSelf());
  ASSERT_TRUE(PlayUntil([&] { return !older; }, 30));
  EXPECT_FALSE(cleaner->Tool->ActiveSelf());
  // The next claim is made while the cleaner stands within 0.2 of home, so it has returned before
  // setting out again.
  ASSERT_TRUE(PlayUntil([&] { return fresh->ClearObject != nullptr; }, 30));
  EXPECT_LT(Apart(cleaner->Position(), home), 0.2f);
  EXPECT_TRUE(PlayUntil([&] { return !fresh; }, 30));
  EXPECT_EQ(TimesPlayed("Clear"), 0);
}

TEST_F(Cleaner, PassesOverLitterThatIsClaimedOrPickedUp) {
  const auto picked = Drop({5, 0, -6}, 40);
  const auto claimed = Drop({-12, 0, 4}, 20);
  const auto free = Drop({-12, 0, -3}, 5);
  claimed->ClearObject = Game().GetNode();
  Hire<Purifier>(StationOf(0), 3);
  // Gives the cleaner time to set out for the oldest piece before it is picked up.
  Play(1);
  picked->Pick();

  EXPECT_TRUE(PlayUntil([&] { return !free; }, 4));
  // The claim holds for at least these 20 seconds and lapses in the next 20, so an abandoned claim
  // does not keep litter forever.
  EXPECT_FALSE(PlayUntil([&] { return !claimed; }, 20));
  EXPECT_TRUE(PlayUntil([&] { return !claimed; }, 20));
}

}  // namespace
}  // namespace kelvaro
