/*
 * Follows leaderboard scores through the log lines that a submission writes. The first test has
 * the bot throw away boxes and litter and counts the successes. The second makes the local store
 * fail on purpose and counts how often the daily profit is tried. Counts grow over a whole test,
 * because one capture lasts as long as the fixture.
 */
#include <fmt/format.h>

#include "game/Scripts/UI/Pad/DailySettlementFrame.h"
#include "scenes/hands/LooseObjects.h"
#include "tests/support/store/EntryFixture.h"

namespace kelvaro {
namespace {

class LeaderboardScoreTest : public EntryFixture {
 protected:
  LeaderboardScoreTest() { EnterStore(); }

  // As a member it is constructed before the constructor's body runs, so it also hears what
  // entering the store logs.
  LogCapture Lines;
};

TEST_F(LeaderboardScoreTest, LitterAndEmptiedOrFacilityBoxesScoreButGoodsThrownAwayDoNot) {
  const auto deliver = [](const char* title) -> PackageBox& {
    PackageBox& box = PackageBox::Create(title, 1, {-11, 0, -6}, NoRotation);
    box.IsFirst = true;
    return box;
  };
  // A box that still holds goods earns nothing, hence the count of zero before the later throws.
  ASSERT_TRUE(Bot.Fetch(deliver("洗发水")) && Bot.ThrowAway());
  EXPECT_EQ(Lines.Count("Submit scores"), 0);
  // A bench scores while still boxed, and on the next line its box scores once the bench has been
  // placed. These are the two box scores expected below.
  ASSERT_TRUE(Bot.Fetch(deliver("长椅")) && Bot.ThrowAway());
  ASSERT_TRUE(Bot.Fetch(deliver("长椅")) && Bot.PlaceAt({-6, 0, -6}) && Bot.ThrowAway());
  ASSERT_TRUE(Bot.Use(Instantiate(LitterTemplates().front(), *Game().SaveObjectRoot, {-11, 0, -7}, NoRotation), 1));
  Frames(2);
  EXPECT_EQ(Lines.Count("Submit scores success: package-boxes 1"), 2);
  EXPECT_EQ(Lines.Count("Submit scores success: litter 1"), 1);
}

TEST_F(LeaderboardScoreTest, TheDaysProfitIsTriedSevenTimesOnlyAfterTheStoresOwnErrors) {
  using Cause = StoreFailure::Cause;
  auto& settlement = *Scenes::Root().Find<DailySettlementFrame>(Search::IncludeInactive);
  // The totals run on: seven tries for the store's own error, then a single one for any other
  // cause, which makes eight.
  for (const auto& [cause, errorsSoFar] : {std::pair{Cause::Store, 7}, {Cause::Other, 8}}) {
    Store().Failing = {{LocalGameStore::Operation::SubmitScores, {cause, 9, "outage"}}};
    settlement.SetSignedShop();
    Play(1);
    EXPECT_EQ(Lines.Count("outage"), errorsSoFar);
  }

  Store().Failing = {{LocalGameStore::Operation::SubmitScores, {}}};
  Game().Income = 1000;
  settlement.SetSignedShop();
  // The failure is lifted before time passes, so a later try can succeed. One success line also
  // shows that the tries stop there.
  Store().Failing.clear();
  Play(1);
  EXPECT_EQ(Lines.Count(fmt::format("success: daily-profit {}", 1000 - settlement.OtherGold)), 1);
}

}  // namespace
}  // namespace kelvaro
