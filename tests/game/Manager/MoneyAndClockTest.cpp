/*
 * Tests the gold, the clock and the displays that follow them. A test calls the game or publishes
 * an event, and then reads both the game's fields and the text or slider on screen, so a display
 * that misses a change fails as well. Meters and sliders move over time, which is why some checks
 * come after a short Play.
 */
#include <climits>

#include "game/Scripts/Events/OnAdvertisingTimeFarme.h"
#include "game/Scripts/Events/OnClientInfoEvent_Frame.h"
#include "game/Scripts/Events/TextSubscribers.h"
#include "tests/support/store/StoreTest.h"

namespace kelvaro {
namespace {

using testing::ElementsAre;

struct MoneyAndClockTest : StoreTest {
  void SetUp() override { OpenStore(); }

  template <class Display>
  static Display& Shown() {
    // Inactive displays are searched too, because a display may be hidden when a test asks for it.
    return *Handle(Scenes::Root().Find<Display>(Search::IncludeInactive));
  }
  static std::string GoldOnScreen() { return Shown<OnGoldChangeSubscriber_Text>()._text->Text; }
  static std::string TimeOnScreen() { return Shown<OnTimeChangeSubscriber_Text>()._text->Text; }
};

// The store opens with 5000, so 100 and 500 make 5600. Gold from an advertisement stays out of
// Income, which ends at 100. Expenditure is 5600 + 30; the refused 5601 is not counted.
TEST_F(MoneyAndClockTest, EachMoneyOperationMovesItsOwnFigures) {
  Game().AddGold(100, false);
  Game().AddADGold(500, true);
  EXPECT_THAT(Notices(), ElementsAre("奖励：500<sprite=0>"));
  EXPECT_EQ(GoldOnScreen(), "5600");

  EXPECT_FALSE(Game().TryRemoveGold(5601, true));
  EXPECT_TRUE(Game().TryRemoveGold(5600, true));
  // Unlike TryRemoveGold, this one takes the sum even if it is not there, so the balance goes to
  // -30.
  Game().RemoveGold(30, true);
  EXPECT_EQ(GoldOnScreen(), "-30");
  EXPECT_EQ(Game().Income, 100);
  EXPECT_EQ(Game().Expenditure, 5630);
  EXPECT_EQ(TimesPlayed("AddGold"), 1);
  EXPECT_EQ(TimesPlayed("BuyItem"), 1);
}

TEST_F(MoneyAndClockTest, SumsStopAtTheLimits) {
  for (int i = 0; i < 2; ++i) Game().AddGold(INT_MAX, false);
  Game().AddADGold(1, false);
  EXPECT_EQ(Game().Gold, INT_MAX);
  EXPECT_EQ(Game().Income, INT_MAX);

  // From INT_MAX the first removal leads to 0 and the second to -INT_MAX. The third would pass
  // INT_MIN and has to stop there, while Expenditure has stood at INT_MAX since the first.
  for (int i = 0; i < 3; ++i) Game().RemoveGold(INT_MAX, false);
  EXPECT_EQ(Game().Gold, INT_MIN);
  EXPECT_EQ(Game().Expenditure, INT_MAX);
}

TEST_F(MoneyAndClockTest, AFrameAdvancesTheClockByOneStepAtMostAndNoneWhilePaused) {
  Game().Hour = 9;
  Game().Minute = 4;
  // A single frame of 5 s, as after a hitch, moves the clock by one step of two minutes and does
  // not catch up on the rest.
  World::Current().Frame(5);
  EXPECT_EQ(TimeOnScreen(), "09:06");

  Game().Pause();
  Play(3);
  EXPECT_EQ(TimeOnScreen(), "09:06");
}

TEST_F(MoneyAndClockTest, MidnightEndsTheDayAndRollsTheCalendar) {
  using Date = std::tuple<int, int, int>;
  // A month has 30 days and a year 12 months, so day 30 of month 12 is followed by day 1 of month
  // 1 in the next year.
  const std::pair<Date, Date> cases[] = {{{1, 3, 12}, {1, 3, 13}}, {{1, 3, 30}, {1, 4, 1}}, {{1, 12, 30}, {2, 1, 1}}};
  for (const auto& [today, tomorrow] : cases) {
    OpenStore(R"({"Hour": 23, "Minute": 59})");
    std::tie(Game().Year, Game().Month, Game().Day) = today;
    // The day ends by itself: reaching midnight must clear IsGamePlay within 1.1 s.
    ASSERT_TRUE(PlayUntil([] { return !Game().IsGamePlay; }, 1.1f));
    EXPECT_EQ(Date(Game().Year, Game().Month, Game().Day), tomorrow);
    EXPECT_EQ(TimeOnScreen(), "00:00");
  }
}

TEST_F(MoneyAndClockTest, TheMetersJumpToAnAnswerAndSlideToATick) {
  const auto& panel = Shown<OnClientInfoEvent_Frame>();
  EventRelay::Publish(OnClientInfoEvent{.Event_PeopleQuantity = 7, .Event_Positive = 20}, nullptr);
  EXPECT_EQ(panel.PeopleQuantityText->Text, "7");
  EXPECT_EQ(panel.PositiveSlider->Value(), 20);

  // With NewInfo set, the slider is still between 20 and 60 after 0.2 s, while the number of
  // people has already changed.
  EventRelay::Publish(OnClientInfoEvent{.NewInfo = true, .Event_PeopleQuantity = 8, .Event_Positive = 60}, nullptr);
  Play(0.2f);
  EXPECT_EQ(panel.PeopleQuantityText->Text, "8");
  EXPECT_THAT(panel.PositiveSlider->Value(), testing::AllOf(testing::Gt(20), testing::Lt(60)));
}

TEST_F(MoneyAndClockTest, TheCampaignSliderGoesOnlyOnceItHasRunDownToZero) {
  const Node& frame = *Shown<OnAdvertisingTimeFarme>()._SliderFarme;
  EXPECT_FALSE(frame.ActiveSelf());
  // A zero that comes before any campaign must not keep the frame from showing when 120 follows.
  for (const float left : {0.0f, 120.0f}) {
    EventRelay::Publish(OnAdvertisingTime{.Event_AdvertisingTime = left}, nullptr);
    Play(0.8f);
  }
  EXPECT_TRUE(frame.ActiveSelf());
  EventRelay::Publish(OnAdvertisingTime{}, nullptr);
  Play(1.1f);
  EXPECT_FALSE(frame.ActiveSelf());
}

}  // namespace
}  // namespace kelvaro
