// Owns the store's loading cover, touch controls and heads-up display.
#pragma once

#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FloatingJoystick.h"
#include "engine/ui/TouchPad.h"
#include "game/Scripts/UI/Main/MainUI_Function.h"

namespace kelvaro {

class UIManager : public Component {
 public:
  static inline Handle<UIManager> Instance;

  /// The loading cover.
  Handle<Node> GamePlayCanvas;
  Handle<CanvasGroup> GamePlayCanvasGroup;
  Handle<Image> GamePlayIconImage;
  std::vector<Sprite> GamePlayIconSprites;
  /// The touch controls, hidden until the cover has gone.
  Handle<Node> InputCanvas;
  Handle<FloatingJoystick> _FloatingJoystick;
  Handle<TouchPad> _TouchPad;
  /// The heads-up display.
  Handle<Node> MainCanvas;
  Handle<MainUI_Function> _MainUI_Function;

  void CloseGamePlayCanvas();
  /// Opens the game store's page of the daily-profit leaderboard.
  void OpenTop();

 private:
  void OnCreate() override;
  void OnStart() override;
};

/// The three context buttons of the heads-up display.
inline MainUI_Function& ContextButtons() {
  return *UIManager::Instance->_MainUI_Function;
}

}  // namespace kelvaro
