// The settings panel: sensitivity, music and sound, the date, restart, logout and gift codes. It pauses the game.
#pragma once

#include "engine/data/Localization.h"
#include "engine/ui/Widgets.h"

namespace kelvaro {

class AudioMixer;

class SetUI : public Component {
 public:
  static inline Handle<SetUI> instance;

  Handle<Node> BG;
  Handle<Node> Frame;
  Handle<Button> CDKButton;
  Handle<Button> RestartButton;
  Handle<Button> LogoutButton;
  Handle<Button> CloseButton;
  Handle<Label> 日期Text;
  /// A system, so it outlives the panel.
  AudioMixer* _AudioMixer = nullptr;
  Handle<Toggle> 背景音乐Toggle;
  Handle<Toggle> 游戏音效Toggle;
  /// The gift-code box.
  Handle<Node> CDKTransform;
  Handle<InputField> CDKInputField;
  Handle<Button> CDKGetButton;
  Handle<Button> CDKCloseButton;
  /// The camera's sensitivity.
  Handle<Slider> CameraDb;
  LocalizedText DayLocalized;
  LocalizedText MonthLocalized;
  LocalizedText YearLocalized;

  void OpenUI();
  void CloseUI();
  /// Sets the switches from the mixer.
  void Select();
  void 背景音乐(bool ison);
  void 游戏音效(bool ison);
  void SetCameraDb(float db);
  void Restart();
  void Logout();
  void OpenCDKUI() { ShowGiftCodeBox(true); }
  void CloseCDKUI() { ShowGiftCodeBox(false); }
  void GetCDK();

 private:
  void OnCreate() override { instance = this; }
  void OnStart() override;
  void ShowGiftCodeBox(bool shown);
};

}  // namespace kelvaro
