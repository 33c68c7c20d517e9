// The compliance block panel: it pauses the game, and offers only another account or quitting.
#pragma once

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

namespace kelvaro {

class FCM : public Component {
 public:
  /// The scene to return to when switching the account.
  std::string SceneName;
  Handle<CanvasGroup> FarmCanvasGroup;
  Handle<Button> 切换账号Button;
  Handle<Button> 退出游戏Button;
  /// Raised when the panel opens.
  EventList<> SaveGameEvent;

  void Open();
  void Close();
  void 切换账号();
  Routine 切换账号IEnumerator();
  void 退出游戏();

 private:
  void OnCreate() override;
};

}  // namespace kelvaro
