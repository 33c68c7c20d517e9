/*
 * Brings up the login object behind the splash, polling first until it exists and then until it is
 * initialised. A tap on the login button then registers for two events of that object: one shows
 * or hides the button, the other fades the splash back in and loads the store.
 */
#include "game/Scripts/UI/MenuUI.h"

#include "engine/core/Scenes.h"
#include "engine/ui/WidgetTweens.h"
#include "game/SceneIndex.h"
#include "game/platform/ADManager.h"
#include "game/platform/LoginManager.h"

namespace kelvaro {
namespace {

constexpr float PollSeconds = 0.1f;
constexpr float SplashSeconds = 1.5f;
constexpr float FadeSeconds = 0.25f;

}  // namespace

void MenuUI::OnStart() {
  TapTapLoginButton->OnClick.Add(this, &MenuUI::Login);
  StartMask->SetActive(true);
  Start(StartIEnumerator());
}

Routine MenuUI::StartIEnumerator() {
  // Created only when there is none yet, as the object may have outlived an earlier visit to the
  // menu.
  if (!LoginManager::instance) Instantiate(_LoginManager, Scenes::Root());
  while (!LoginManager::instance) co_await Seconds(PollSeconds);

  StartMask->Alpha = 1;
  // Skipped when the services are already up, and the splash time with it.
  if (!LoginManager::instance->IsInit) {
    LoginManager::instance->Init();
    ADManager::instance->OpenStart();
    // The least time the splash stays. If the services need longer, the loop below goes on waiting
    // in steps of 0.1 seconds.
    co_await Seconds(SplashSeconds);
  }
  while (!LoginManager::instance->IsInit) co_await Seconds(PollSeconds);

  Fade(*StartMask, 0, FadeSeconds);
  co_await Seconds(FadeSeconds);
  StartMask->SetActive(false);
  LoginManager::instance->Store->CheckForceUpdate();
  Icon->SetActive(false);
}

void MenuUI::Login() {
  LoginManager& login = *LoginManager::instance;
  // An earlier tap has left its listeners, and each of them would load the store.
  login.IsLoginEvent.Remove(this);
  login.OpenGameEvent.Remove(this);
  login.IsLoginEvent.Add(this, &MenuUI::IsLogin);
  login.OpenGameEvent.Add(this, &MenuUI::OpenGame);
  // Comes after the listeners are added, so that an answer given during the call reaches them.
  login.IsLogin();
}

void MenuUI::OpenGame() {
  Start(OpenGameIEnumerator());
}

Routine MenuUI::OpenGameIEnumerator() {
  // Keeps the menu from taking another tap during the fade.
  FrameCanvasGroup->BlocksRaycasts = false;
  StartMask->SetActive(true);
  Fade(*StartMask, 1, FadeSeconds);
  co_await Seconds(FadeSeconds);
  Scenes::Load(SceneIndex::Store);
}

}  // namespace kelvaro
