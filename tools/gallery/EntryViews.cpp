// The way in, and the panels round play: the menu, the login, the tutorial, the settings and the store's pages.
#include <fmt/format.h>

#include "game/Scripts/UI/TutorialUI.h"
#include "game/platform/Leaderboards.h"
#include "services/LocalGameStore.h"
#include "tests/support/store/PlayerBot.h"
#include "tools/gallery/Gallery.h"

namespace kelvaro {
namespace {

/// Taps the button that reads `text`, and gives what it opens the time to come.
void Tap(Stage& stage, std::string_view text, float seconds = 0.4f) {
  if (!PlayerBot().TapText(text)) throw std::runtime_error(fmt::format("there is no button that reads {}", text));
  stage.Play(seconds);
}

void ShootTutorial(Stage& stage) {
  const Handle<TutorialUI> tutorial = World::Root().Find<TutorialUI>();
  stage.Shoot("tutorial");
  for (int page = 2; PlayerBot().Tap(tutorial->NextButton); ++page) {
    stage.Play(0.5f);
    stage.Shoot(fmt::format("tutorial-{}", page));
    stage.Play(3);
  }
  Tap(stage, "关闭教程");
}

void ShootSettings(Stage& stage) {
  Tap(stage, "设置");
  stage.Shoot("settings");
  Tap(stage, "重新开始");
  stage.Shoot("confirm");
  Tap(stage, "取消");
  Tap(stage, "礼包码");
  PlayerBot().Type(World::Root().Find<InputField>(), "SPRING-2027");
  Tap(stage, "立即兑换");
  stage.Shoot("gift-code");
  for (int panel = 0; panel < 2; ++panel) PlayerBot().TapNamed("CloseButton");
  stage.Play(2);
}

const ViewGroup Entry("entry", [](const Album& album) {
  Stage stage(album, {.Scene = SceneIndex::Menu, .Tutorial = true});
  stage.Shoot("splash");
  stage.Play(6);
  stage.Shoot("menu");
  Tap(stage, "登录游戏");
  stage.Shoot("login");
  Tap(stage, "确认登录", 3);
  ShootTutorial(stage);
  ShootSettings(stage);

  SubmitScore(Leaderboard::DailyProfit, 12840);
  Tap(stage, "排行榜");
  stage.Shoot("leaderboard");
  PlayerBot().TapNamed("CloseButton");
  World::Root().Find<LocalGameStore>()->ReportCompliance(ComplianceCode::AgeLimit);
  stage.Play(0.2f);
  stage.Shoot("compliance");
});

/// The way in on the desktop, by Enter alone, held until the store has opened.
const ViewGroup EntryByKeys("entry-keys", [](const Album& album) {
  Stage stage(album, {.Scene = SceneIndex::Menu, .Desktop = true, .Tutorial = true});
  stage.Play(6);
  PlayerBot().Strike(Key::Enter);
  stage.Play(0.4f);
  Input::KeyDown(Key::Enter);
  stage.Play(0.15f);
  stage.Shoot("menu-after-login");
  stage.Play(2.5f);
  Input::KeyUp(Key::Enter);
  stage.Play(1);
  stage.Shoot("tutorial-first-page");
});

}  // namespace
}  // namespace kelvaro
