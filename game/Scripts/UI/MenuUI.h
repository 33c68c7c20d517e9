// The entry menu: it starts the services behind a splash, offers the login, and leads into the store.
#pragma once

#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

namespace kelvaro {

class MenuUI : public Component {
 public:
  /// The splash, which also covers the way out.
  Handle<CanvasGroup> StartMask;
  Handle<Button> TapTapLoginButton;
  Handle<CanvasGroup> FrameCanvasGroup;
  /// Hidden at the end of the start-up.
  Handle<Node> Icon;
  /// The persistent login object.
  Template _LoginManager;

  Routine StartIEnumerator();
  void Login();
  void IsLogin(bool isLogin) { TapTapLoginButton->SetActive(!isLogin); }
  void OpenGame();
  Routine OpenGameIEnumerator();

 private:
  void OnStart() override;
};

}  // namespace kelvaro
