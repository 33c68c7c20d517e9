/*
 * Tests the gold offered for time spent away and the videos that pay rewards. A store is opened
 * from a save whose OfflineTime lies a chosen span before WallClock, the offer is taken plain or
 * through a video, and the gold is compared. ADManager keeps the callback until the video has run
 * to its end, so the tests play longer than a video before they decide that nothing more is paid.
 */
#include <fmt/format.h>

#include "game/Scripts/Manager/OfflineGold.h"
#include "game/platform/ADManager.h"
#include "services/LocalAdvertisements.h"
#include "tests/support/store/StoreTest.h"

namespace kelvaro {
namespace {

constexpr std::int64_t Hour = 3600;
constexpr float WholeVideo = LocalAdvertisements::VideoSeconds + 0.2f;

struct RewardTest : StoreTest {
  // A negative span puts OfflineTime in the future, as when the device's clock was set back. The
  // doubled braces are fmt's way of writing single ones.
  void ComeBackAfter(std::int64_t seconds) {
    OpenStore(fmt::format(R"({{"OfflineTime": {}}})", static_cast<std::int64_t>(WallClock) - seconds));
  }

  static LocalAdvertisements& Ads() { return *Handle(World::Root().Find<LocalAdvertisements>()); }
  static OfflineGold& Offer() { return *OfflineGold::instance; }
};

TEST_F(RewardTest, WholeHoursAwayAreOfferedUpToACap) {
  // One second short of the whole span, so OfflineTime becomes 1, the earliest time that is
  // accepted.
  const auto sinceTheEpoch = static_cast<std::int64_t>(WallClock) - 1;
  // Each whole hour is worth 250: a minute short of two hours counts as one and gives 250, and two
  // hours give 500. At 72 hours it would be 18000, which is cut to 10000.
  const std::pair<std::int64_t, int> cases[] = {
      {Hour - 60, 0}, {2 * Hour - 60, 250},          {2 * Hour, 500},       {72 * Hour, 10000},
      {-5 * Hour, 0}, {-(std::int64_t{1} << 40), 0}, {sinceTheEpoch, 10000}};
  for (const auto& [away, gold] : cases) {
    ComeBackAfter(away);
    EXPECT_EQ(Offer().OfflineGoldIndex, gold) << away;
    EXPECT_EQ(Offer().UI->ActiveSelf(), gold > 0) << away;
    EXPECT_TRUE(gold == 0 || Offer().GoldText->Text == fmt::format("x{}", gold)) << away;
  }
}

TEST_F(RewardTest, ATimeAtOrBeforeTheEpochOffersNothingAndSavingGoesOn) {
  for (const std::int64_t damaged : {std::int64_t{0}, std::int64_t{-1}, std::int64_t{INT32_MIN}, INT64_MIN}) {
    const LogCapture log;
    OpenStore(fmt::format(R"({{"OfflineTime": {}}})", damaged));
    EXPECT_FALSE(Offer().UI->ActiveSelf()) << damaged;
    EXPECT_EQ(log.Count("OfflineTime: is not a time after 1970"), 1) << damaged;
    Play(2);
    // The bad time must be replaced by the current one in the next save; the 10 s allow for the
    // time the test itself takes.
    EXPECT_NEAR(static_cast<double>(SavedGame()["OfflineTime"].Or(std::int64_t{0})), WallClock, 10) << damaged;
  }
}

TEST_F(RewardTest, AnOpenOfferHoldsTheAutosaveBackAndIsStillThereNextTime) {
  ComeBackAfter(2 * Hour);
  Play(3);
  // The opened save had only OfflineTime in it, so a missing Gold key shows that no autosave has
  // replaced it.
  EXPECT_FALSE(SavedGame()["Gold"]);

  WallClock += Hour;
  SaveAndReopen();
  // Three hours away now, 3 * 250. Had closing the store renewed OfflineTime, the two hours before
  // it would be lost.
  EXPECT_EQ(Offer().GoldText->Text, "x750");

  Offer().GetAdButton->OnClick.Invoke();
  Play(WholeVideo + 1);
  // The video doubles the 750. The extra second gives the autosave, free to run again, time to
  // write the result.
  EXPECT_EQ(SavedGame()["Gold"].As<int>(), 5000 + 1500);
}

TEST_F(RewardTest, AnOfferPaysOnce) {
  ComeBackAfter(2 * Hour);
  Offer().OnAd();
  // Taking the plain 500 while the video runs settles the offer, so the end of the video must add
  // nothing.
  Offer().GetGold();
  Play(WholeVideo);
  EXPECT_EQ(Game().Gold, 5500);
}

TEST_F(RewardTest, AWatchedVideoRewardsItsLastCallerOnceEvenWhilePaused) {
  OpenStore();
  Time::SetScale(0);
  std::string rewarded;
  ADManager::Show([&] { rewarded += "first"; });
  // The second call replaces the callback of the first and does not queue behind it. The time
  // scale is 0 throughout, so the video must run on real time.
  ADManager::Show([&] { rewarded += "second"; });
  Play(2.9f);
  EXPECT_EQ(rewarded, "");
  Play(10);
  EXPECT_EQ(rewarded, "second");
}

TEST_F(RewardTest, AVideoClosedEarlyOrFailedPaysNothingAndCanBeTriedAgain) {
  const LogCapture log;
  OpenStore();
  int rewards = 0;
  int clicks = 0;
  ADManager::instance->OnShowAd.Add([&] { ++clicks; });
  const auto watch = [&](float seconds) {
    ADManager::Show([&] { ++rewards; });
    Play(seconds);
  };

  watch(1);
  Ads().VideoButton->OnClick.Invoke();
  Ads().CloseButton->OnClick.Invoke();
  // Plays on past the point where the closed video would have ended, to catch a reward that
  // arrives late.
  Play(WholeVideo);
  Ads().FailPlaying = Ads().FailLoading = true;
  watch(WholeVideo);
  EXPECT_EQ(rewards, 0);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(log.Count("Developer callback onAdVideoPlayFail :rewarded-video--erg.code:3--msg:"), 1);
  EXPECT_EQ(log.Count("Developer callback onAdLoadFail :rewarded-video--erg.code:2--msg:"), 1);

  Ads().FailPlaying = Ads().FailLoading = false;
  // The first call gets only 0.1 s before the second one follows, so two requests after the
  // failures still make one reward.
  for (const float seconds : {0.1f, WholeVideo}) watch(seconds);
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(log.Count(ADManager::instance->AppKey), 0);
}

TEST_F(RewardTest, ARewardWhoseOwnerWentWithItsSceneDoesNothing) {
  ComeBackAfter(2 * Hour);
  Offer().OnAd();
  // Loading the scene anew destroys the offer while its video is still running. The callback must
  // notice that and must not pay the new scene's game.
  Scenes::Load(SceneIndex::Store);
  Play(WholeVideo + 1);
  EXPECT_EQ(Game().Gold, 5000);
}

}  // namespace
}  // namespace kelvaro
