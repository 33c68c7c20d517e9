/*
 * Checks the tutorial that a new game opens with: its count-downs, the keys and taps that reach
 * it, its starter pack and its layout. Tests start from a launch or from the login menu and move
 * through the pages with the on-screen buttons. The game is not in play until the tutorial is
 * closed or the starter pack is earned, and tests use Game().IsGamePlay to tell. Count-downs are
 * timed on the real clock, not on game time.
 */
#include <filesystem>
#include <functional>

#include "game/Scripts/Manager/ExpressageManager.h"
#include "game/Scripts/UI/TutorialUI.h"
#include "tests/support/PaintProbe.h"
#include "tests/support/store/EntryFixture.h"

namespace kelvaro {
namespace {

using testing::ElementsAre;

class TutorialTest : public EntryFixture {
 protected:
  void StartNewGame() {
    Launch();
    Play(1.3f);
  }

  static TutorialUI& Tutorial() { return *Game()._TutorialUI; }

  /// What a button reads, from when it locks until it is usable again.
  static std::vector<std::string> CountDown(const Button& button, const Label& label, float seconds) {
    PlayUntil([&] { return !button.Interactable; }, 1);
    const double start = Time::RealNow();
    std::vector<std::string> texts;
    // Runs repeatedly while waiting and records a text just when it changes. It notes the label
    // before reporting the button as usable, so the final text is in the list too.
    const auto note = [&] {
      if (texts.empty() || texts.back() != label.Text) texts.push_back(label.Text);
      return button.Interactable;
    };
    PlayUntil(note, 10);
    EXPECT_NEAR(Time::RealNow() - start, seconds, 0.2);
    return texts;
  }
};

TEST_F(TutorialTest, MiddlePagesAndSkippingCountDownAndOnlyClosingStartsPlay) {
  StartNewGame();
  TutorialUI& pages = Tutorial();
  EXPECT_FALSE(pages.UpButton->ActiveSelf() || pages.ADButton->ActiveSelf());
  ASSERT_TRUE(Tap("开始教程"));
  EXPECT_THAT(CountDown(*pages.NextButton, *pages.NextButtonText, 3),
              ElementsAre("下一页（2）", "下一页（1）", "下一页（0）", "下一页"));

  // The first tap starts the next page's count-down, and the two steps back end on the welcome
  // page. A count-down still running would overwrite the label within the 2 seconds that follow.
  ASSERT_TRUE(Tap("下一页") && Tap("上一页") && Tap("上一页"));
  Play(2);
  EXPECT_EQ(pages.NextButtonText->Text, "开始教程") << "going back ends the count-down";
  EXPECT_TRUE(pages.NextButton->Interactable);

  ASSERT_TRUE(Tap("跳过教程"));
  EXPECT_THAT(CountDown(*pages.SkipButton, *pages.SkipButtonText, 4),
              ElementsAre("关闭（3）", "关闭（2）", "关闭（1）", "关闭（0）", "关闭教程"));
  EXPECT_FALSE(pages.NextButton->ActiveSelf());
  // Until the tutorial is closed there is no save file either, so leaving here does not count as a
  // game begun.
  EXPECT_FALSE(Game().IsGamePlay || std::filesystem::exists(Data.Path() / SaveFile));
  ASSERT_TRUE(Tap("关闭教程"));
  EXPECT_TRUE(Game().IsGamePlay);
}

TEST_F(TutorialTest, OnePressOrTapThatLogsInLeavesTheWelcomePageUpUntilTheNext) {
  // Enter is held until the store has opened, as a slow finger does.
  const struct {
    const char* Way;
    std::function<bool()> LogIn;
    std::function<void()> Next;
  } ways[] = {
      {"keys",
       [this] {
         Bot.Strike(Key::Enter);
         // The second press has to wait until the confirm button can be reached, or it would not
         // log in.
         if (!Bot.WaitUntil([] { return Store().ConfirmButton->IsReachable(); }, 1)) return false;
         // Held for 2.5 seconds, so the key is still down when the welcome page comes up.
         Bot.Strike(Key::Enter, 2.5f);
         return true;
       },
       [this] { Bot.Strike(Key::Enter); }},
      {"taps", [this] { return Tap("登录游戏") && Tap("确认登录"); }, [this] { Tap("开始教程"); }},
  };
  for (const auto& [way, logIn, next] : ways) {
    SCOPED_TRACE(way);
    OpenMenu();
    ASSERT_TRUE(logIn());
    ASSERT_TRUE(Bot.WaitUntil([] { return GameManager::Instance && Tutorial().ActiveSelf(); }, 3));
    Play(1);
    // Page 0 shows that the press or tap that logged in was not also taken as a press on the
    // welcome page. A fresh one then moves on by exactly one page.
    EXPECT_EQ(Tutorial().CurrentPage, 0);
    EXPECT_EQ(Tutorial().NextButtonText->Text, "开始教程");
    next();
    Play(0.3f);
    EXPECT_EQ(Tutorial().CurrentPage, 1);
    // The next launch asks for the account again.
    Store().Logout();
  }
}

TEST_F(TutorialTest, TheBackButtonHiddenOnTheWelcomePageLeavesNothingOfItsShape) {
  StartNewGame();
  ASSERT_TRUE(Tap("开始教程"));
  Play(0.5f);
  // Measured now, on page 1, while the back button is still shown.
  const Rect back = Tutorial().UpButton->Area().ScreenRect();
  const Rect skip = Tutorial().SkipButton->Area().ScreenRect();
  ASSERT_TRUE(Tap("上一页"));
  Play(0.5f);
  ASSERT_EQ(Tutorial().CurrentPage, 0);

  PaintProbe probe;
  // The painter counts from the bottom of the window.
  const auto layersAt = [&](Vec2 pixel) {
    // Turns the y axis over: on a window 720 high, a y of 100 becomes 620.
    return probe.LayersAt({pixel.x, static_cast<float>(Input::ScreenSize().y) - pixel.y});
  };
  // Against the bare panel between the skip button and where the back button stood.
  const Vec2 bare{(skip.Max.x + back.Min.x) / 2, back.Center().y};
  // The second spot lies 20 pixels inside the left edge, so a leftover away from the centre is
  // noticed as well. Both must have as many layers as the bare panel.
  for (const Vec2 spot : {back.Center(), Vec2(back.Min.x + 20, back.Center().y)}) {
    EXPECT_EQ(layersAt(spot), layersAt(bare)) << spot.x << ", " << spot.y;
  }
}

TEST_F(TutorialTest, TheStarterPackNeedsTheWholeVideoAndComesOnce) {
  StartNewGame();
  const int gold = Game().Gold;
  // Closes the first video early. After 4 seconds there must still be no reward and no start of
  // play.
  ASSERT_TRUE(Tap("跳过教程") && Tap("看广告领新手礼包") && Bot.TapNamed("CloseButton"));
  Play(4);
  EXPECT_FALSE(Game().IsGamePlay);

  ASSERT_TRUE(Tap("看广告领新手礼包") && Bot.WaitUntil([] { return Game().IsGamePlay; }, 4));
  // A second award straight after the first: the gold must rise by 5000, not 10000, and the
  // parcels must not double.
  Tutorial().AdAward();
  EXPECT_EQ(Game().Gold, gold + 5000);
  EXPECT_THAT(ExpressageManager::Instance->PackageList,
              ElementsAre("长椅", "超市小型货架", "沐浴露", "洗发水", "食用油"));
}

TEST_F(TutorialTest, EveryPageFitsForTouchAndDesktop) {
  for (const bool desktop : {false, true}) {
    Options.Desktop = desktop;
    StartNewGame();
    // Goes on until the page without a next button, which is checked before the loop ends.
    // GoNextPage is called directly, so there is no count-down to wait for.
    while (true) {
      for (const Vec2i screen : {Vec2i(2400, 1080), Vec2i(1024, 768), Vec2i(1280, 720)}) {
        Input::SetScreenSize(screen);
        // One frame lets the layout follow the new screen size before labels are measured.
        Frames(1);
        for (const Handle<Label>& label : Label::Overflowing()) ADD_FAILURE() << label->Text;
      }
      if (!Tutorial().NextButton->ActiveSelf()) break;
      Tutorial().GoNextPage();
      Play(0.3f);
    }
  }
}

}  // namespace
}  // namespace kelvaro
