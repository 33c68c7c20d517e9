/*
 * Ties the settings widgets to the state they control: the mixer's levels, the player's touch
 * speed and the game manager. The panel keeps no copy of these values; OpenUI reads them into the
 * widgets, and the widgets' change events write them back. The game is held from OpenUI until
 * CloseUI, and restart and logout run only after a confirmation.
 */
#include "game/Scripts/UI/SetUI/SetUI.h"

#include <fmt/format.h>

#include "engine/audio/AudioMixer.h"
#include "game/Scripts/Manager/AudioManager.h"
#include "game/Scripts/Manager/GameManager.h"
#include "game/Scripts/SaveObjectClass/Player.h"
#include "game/Scripts/UI/ConfirmUI.h"
#include "game/Scripts/UI/GamePause.h"
#include "game/platform/LoginManager.h"

namespace kelvaro {
namespace {

constexpr const char* Music = "Music";
constexpr const char* Effects = "GameSound";
// The levels of a switch that is on. Turning it off writes Silent, the value by which Select later
// recognises it.
constexpr float MusicDecibels = -10;
constexpr float EffectsDecibels = 0;
constexpr float Silent = AudioMixer::SilentDecibels;

void Click() {
  AudioManager::Instance->PlayOneShot("Click");
}

// Takes a method of GameManager, which is tied to the yes event of the dialog and so does not run
// here.
void Ask(std::string question, void (GameManager::*onYes)()) {
  Click();
  ConfirmUI::Instance->Show(std::move(question));
  ConfirmUI::Instance->TouchYesEvent.Add(GameManager::Instance, onYes);
}

}  // namespace

void SetUI::OnStart() {
  CDKTransform->SetActive(false);
  CloseButton->OnClick.Add(this, &SetUI::CloseUI);
  CDKButton->OnClick.Add(this, &SetUI::OpenCDKUI);
  RestartButton->OnClick.Add(this, &SetUI::Restart);
  LogoutButton->OnClick.Add(this, &SetUI::Logout);
  CDKGetButton->OnClick.Add(this, &SetUI::GetCDK);
  CDKCloseButton->OnClick.Add(this, &SetUI::CloseCDKUI);
  CameraDb->OnValueChanged.Add(this, &SetUI::SetCameraDb);
  背景音乐Toggle->OnValueChanged.Add(this, &SetUI::背景音乐);
  游戏音效Toggle->OnValueChanged.Add(this, &SetUI::游戏音效);
}

void SetUI::OpenUI() {
  Click();
  // The panel itself is the key of the hold, and CloseUI must release with the same one.
  GamePause::Hold(*this);
  BG->SetActive(true);
  Frame->SetActive(true);
  CDKTransform->SetActive(false);
  CameraDb->SetValue(Player::Instance->_CameraMouseInput->TouchPadSpeed);
  Select();
  const GameManager& game = *GameManager::Instance;
  日期Text->Text = fmt::format("{}{}{}{}{}{}", game.Year, YearLocalized.Get(), game.Month, MonthLocalized.Get(),
                               game.Day, DayLocalized.Get());
}

void SetUI::CloseUI() {
  BG->SetActive(false);
  GamePause::Release(*this);
}

void SetUI::Select() {
  // Any level but exactly Silent counts as on. A parameter that the mixer does not return counts
  // as silent, so its switch shows off.
  背景音乐Toggle->SetOn(_AudioMixer->GetFloat(Music).value_or(Silent) != Silent);
  游戏音效Toggle->SetOn(_AudioMixer->GetFloat(Effects).value_or(Silent) != Silent);
}

void SetUI::背景音乐(bool ison) {
  _AudioMixer->SetFloat(Music, ison ? MusicDecibels : Silent);
}

void SetUI::游戏音效(bool ison) {
  _AudioMixer->SetFloat(Effects, ison ? EffectsDecibels : Silent);
}

void SetUI::SetCameraDb(float db) {
  Player::Instance->_CameraMouseInput->TouchPadSpeed = db;
}

void SetUI::Restart() {
  Ask("是否重新开始游戏，并且删除当前存档！", &GameManager::Restart);
}

void SetUI::Logout() {
  Ask("是否退出登录！", &GameManager::Logout);
}

void SetUI::ShowGiftCodeBox(bool shown) {
  Click();
  // The field is emptied on opening and on closing, so a code typed earlier does not come back.
  CDKInputField->SetText("");
  CDKTransform->SetActive(shown);
}

void SetUI::GetCDK() {
  // Without a login manager the click does nothing.
  if (LoginManager::instance) LoginManager::instance->ActivateTapTapCDK(CDKInputField->Text());
}

}  // namespace kelvaro
