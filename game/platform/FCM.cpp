/*
 * Runs the blocking panel, which holds the pause from `Open` to `Close`. Switching the account
 * brings back the scene named in `SceneName`, waits until it is active, logs out of the store and
 * only then closes the panel.
 */
#include "game/platform/FCM.h"

#include "engine/core/Application.h"
#include "engine/core/Scenes.h"
#include "game/Scripts/UI/GamePause.h"
#include "game/platform/LoginManager.h"

namespace kelvaro {
namespace {

constexpr float PollSeconds = 0.1f;

}  // namespace

void FCM::OnCreate() {
  FarmCanvasGroup->BlocksRaycasts = false;
  切换账号Button->OnClick.Add(this, &FCM::切换账号);
  退出游戏Button->OnClick.Add(this, &FCM::退出游戏);
  SetActive(false);
}

void FCM::Open() {
  GamePause::Hold(*this);
  FarmCanvasGroup->BlocksRaycasts = true;
  SetActive(true);
  // Comes after the activation, because a listener such as `CloudSaveBinding` binds itself when
  // the node is enabled and would miss an earlier call.
  SaveGameEvent.Invoke();
}

void FCM::Close() {
  GamePause::Release(*this);
  FarmCanvasGroup->BlocksRaycasts = false;
  SaveGameEvent.RemoveAll();
  SetActive(false);
}

void FCM::切换账号() {
  // Blocks further presses, so that a second switch cannot start while the first is waiting for
  // its scene.
  FarmCanvasGroup->BlocksRaycasts = false;
  Start(切换账号IEnumerator());
}

Routine FCM::切换账号IEnumerator() {
  if (Scenes::ActiveName() != SceneName) {
    Time::SetScale(1);
    Scenes::Load(SceneName);
  }
  // In real time: a panel of the scene that is going may pause the game in its last frame.
  while (Scenes::ActiveName() != SceneName) co_await RealSeconds(PollSeconds);

  LoginManager& login = *LoginManager::instance;
  login.Store->Logout();
  login.Store->ExitCompliance();
  login.IsLoginEvent.Invoke(false);
  // Cleared after the event, so listeners can still read which account has left.
  login.ID.clear();
  Close();
}

void FCM::退出游戏() {
  Application::Get().QuitRequested = true;
}

}  // namespace kelvaro
