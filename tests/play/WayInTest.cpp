/*
 * Plays one continuous session by touch, from login through tutorial, settings, gift code, logout,
 * restart and a compliance block to a second account. Each step is a method that starts on the
 * screen where the one before it ended, so their order matters. They also hand on state: the
 * camera speed and the silenced music set in the settings step are looked for again in later
 * steps.
 */
#include "engine/core/Application.h"
#include "game/Scripts/SaveObjectClass/Player.h"
#include "game/Scripts/UI/TutorialUI.h"
#include "tests/support/store/GiftCodeFixture.h"

namespace kelvaro {
namespace {

class WayIn : public GiftCodeFixture {
 protected:
  static float Sensitivity() { return Player::Instance->_CameraMouseInput->TouchPadSpeed; }

  // A frame is played after each resize so that the labels are laid out for the new size before
  // they are asked. The screen stays at 1280 by 720 afterwards.
  static void ExpectNothingClipped() {
    for (const Vec2i screen : {Vec2i(2400, 1080), Vec2i(1024, 768), Vec2i(1280, 720)}) {
      Input::SetScreenSize(screen);
      Frames(1);
      for (const Handle<Label>& label : Label::Overflowing()) ADD_FAILURE() << "clipped: " << label->Text;
    }
  }

  /// Taps, and checks the screen that the tap leads to.
  bool Choose(std::string_view text) {
    const bool tapped = Tap(text);
    ExpectNothingClipped();
    return tapped;
  }

  void ReadTheTutorial() {
    ASSERT_TRUE(Choose("开始教程"));
    // With five pictures the loop covers pages 2, 3 and 4, which is three taps.
    for (std::size_t page = 2; page < Game()._TutorialUI->PictureList.size(); ++page) ASSERT_TRUE(Tap("下一页"));
    ASSERT_TRUE(Tap("关闭教程") && ReachesPlay());
  }

  void ChangeEachSetting() {
    ASSERT_TRUE(Choose("设置"));
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_TRUE(Bot.Reads("1年1月1日"));
    ASSERT_TRUE(Bot.DragTo(Settings().CameraDb, 0.25f));
    EXPECT_NEAR(Sensitivity(), 0.25f, 0.01f);
    for (const auto& [toggle, group, level] :
         {std::tuple{Settings().背景音乐Toggle, "Music", -10.0f}, {Settings().游戏音效Toggle, "GameSound", 0.0f}}) {
      // Three taps turn the group off, on and off again, so both end at -80, and
      // RestartAfterSecondThoughts relies on the music being off.
      for (const float expected : {-80.0f, level, -80.0f}) {
        ASSERT_TRUE(Bot.Tap(toggle));
        EXPECT_EQ(AudioMixer::Get().GetFloat(group), expected);
      }
    }
    ASSERT_TRUE(Tap("字体许可"));
    EXPECT_EQ(Application::Get().UrlsToOpen.size(), 1U);
  }

  void RedeemACode() {
    const int gold = Game().Gold;
    Server.Answer(200, Gift);
    ASSERT_TRUE(Choose("礼包码") && Bot.Type(Settings().CDKInputField, "SPRING") && Choose("立即兑换"));
    EXPECT_TRUE(Await([&] { return Game().Gold == gold + 700; }));
    EXPECT_THAT(Server.Requests().at(0).Body, testing::HasSubstr(R"("gift_code":"SPRING")"));
    ASSERT_TRUE(Bot.Tap(Settings().CDKCloseButton));
  }

  void LogOutAndComeBack() {
    const int gold = Game().Gold;
    ASSERT_TRUE(Choose("退出登录") && Tap("确定"));
    Play(0.2f);
    EXPECT_EQ(Login().ID, "");
    ASSERT_TRUE(LogIn() && ReachesPlay());
    EXPECT_EQ(Game().Gold, gold);
    EXPECT_NEAR(Sensitivity(), 0.25f, 0.01f);
    ASSERT_TRUE(Choose("排行榜") && Bot.Reads("虚位以待") && Bot.TapNamed("CloseButton"));
  }

  void RestartAfterSecondThoughts() {
    ASSERT_TRUE(Tap("设置"));
    EXPECT_FALSE(Settings().背景音乐Toggle->IsOn());
    ASSERT_TRUE(Choose("重新开始") && Tap("取消"));
    Play(0.3f);
    EXPECT_EQ(Time::Scale(), 0);
    ASSERT_TRUE(Tap("重新开始") && Tap("确定"));
    ASSERT_TRUE(Tap("登录游戏") && Tap("跳过教程") && Tap("关闭教程") && ReachesPlay());
    EXPECT_EQ(Game().Gold, 5000);
  }

  void MeetTheBlockAndSwitchAccount() {
    Play(1.5f);
    // Kept from before the block, to show at the end that the second login is another account.
    const std::string blocked = Login().ID;
    Store().ReportCompliance(ComplianceCode::AgeLimit);
    ExpectNothingClipped();
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_FALSE(Bot.TapText("设置"));
    ASSERT_TRUE(Tap("切换账号") && Choose("登录游戏") && Choose("取消"));
    EXPECT_EQ(Login().ID, "");
    ASSERT_TRUE(LogIn("家长") && ReachesPlay());
    EXPECT_NE(Login().ID, blocked);
    EXPECT_EQ(Time::Scale(), 1);
  }
};

// An ASSERT inside a helper only leaves that helper, so the wrapper is what stops the test before
// a later step runs on the wrong screen. The last step has nothing after it and needs none.
TEST_F(WayIn, FromAColdStartThroughEveryPanelByTouch) {
  Launch(SceneIndex::Menu);
  ExpectNothingClipped();
  ASSERT_TRUE(LogIn());
  ASSERT_NO_FATAL_FAILURE(ReadTheTutorial());
  ASSERT_NO_FATAL_FAILURE(ChangeEachSetting());
  ASSERT_NO_FATAL_FAILURE(RedeemACode());
  ASSERT_NO_FATAL_FAILURE(LogOutAndComeBack());
  ASSERT_NO_FATAL_FAILURE(RestartAfterSecondThoughts());
  MeetTheBlockAndSwitchAccount();
}

}  // namespace
}  // namespace kelvaro
