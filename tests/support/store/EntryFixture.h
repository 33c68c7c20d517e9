// The fixture of tests that come in through the menu, as a player does.
#pragma once

#include "game/Scripts/UI/SetUI/SetUI.h"
#include "game/platform/LoginManager.h"
#include "services/LocalGameStore.h"
#include "services/LocalToasts.h"
#include "tests/support/store/NewStoreSave.h"
#include "tests/support/store/PlayerBot.h"
#include "tests/support/store/StoreTest.h"

namespace kelvaro {

class EntryFixture : public StoreTest {
 protected:
  /// For the launches that follow.
  void UseServices(std::string_view settings) {
    Data.Write("services.json", settings);
    Options.ServicesFile = Data.Path() / "services.json";
  }

  /// Starts the program and waits for the splash to go.
  void OpenMenu() {
    Launch(SceneIndex::Menu);
    Play(2);
  }

  /// Waits for a usable button that reads `text`, and taps it.
  bool Tap(std::string_view text, float patience = 5) {
    return Bot.WaitUntil([&, tapped = false]() mutable { return tapped = tapped || Bot.TapText(text); }, patience);
  }

  /// From the menu with nobody logged in.
  bool LogIn(std::string_view name = "") {
    if (!Tap("登录游戏") || !Bot.WaitUntil([] { return Store().NameField->IsReachable(); }, 1)) return false;
    if (!name.empty()) {
      Store().NameField->SetText("");
      Bot.Type(Store().NameField, name);
    }
    return Tap("确认登录");
  }

  bool ReachesPlay() {
    return Bot.WaitUntil([] { return GameManager::Instance && Game().IsInPlay(); }, 3);
  }

  /// From a cold start into play, past the tutorial.
  void EnterStore() {
    Data.Write(SaveFile, NewStoreSave);
    OpenMenu();
    if (!LogIn() || !ReachesPlay()) throw std::runtime_error("the login did not lead into play");
    Play(0.1f);
  }

  static LocalGameStore& Store() { return *World::Root().Find<LocalGameStore>(); }
  static LoginManager& Login() { return *LoginManager::instance; }
  static SetUI& Settings() { return *SetUI::instance; }
  /// The toast on show, then those that wait.
  static std::deque<std::string> Toasted() { return World::Root().Find<LocalToasts>()->Queue(); }
  void WaitOutToasts() {
    Bot.WaitUntil([] { return Toasted().empty(); }, 30);
  }

  PlayerBot Bot;
};

}  // namespace kelvaro
