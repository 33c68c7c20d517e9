/*
 * Animates a frame in and out. OnShow resets the title, lets the derived frame fill itself through
 * Prepare, then pops the panel in and drops the title; OnHide raises the title first and then
 * shrinks the panel. The caller's callback runs last in both, about 0.3 seconds after the start,
 * and PadUI relies on it to lift its lock.
 */
#include "game/Scripts/UI/Pad/PadScreen.h"

#include <fmt/format.h>

#include "game/Scripts/Manager/AudioManager.h"
#include "game/Scripts/UI/Pad/PadUI.h"

namespace kelvaro {

namespace {

const Vec2 RaisedTitle{0, 100};
constexpr float SmallScale = 0.8f;
constexpr float RestingScale = 1.05f;
constexpr float GrowTime = 0.2f;

}  // namespace

void PadScreen::OnStart() {
  if (CancelButton) CancelButton->OnClick.Add(this, &PadScreen::OnCancel);
}

void PadScreen::OnShow(Action callback) {
  // A hide still under way would deactivate the panel after it had reappeared.
  StopRoutines();
  SetActive(true);
  HideTitle();
  Content->SetActive(true);
  Prepare();
  Start(OpenSignedShopUI(std::move(callback)));
}

void PadScreen::OnHide(Action callback) {
  StopRoutines();
  Start(CloseSignedShopUI(std::move(callback)));
}

void PadScreen::OnCancel() {
  PadUI::Instance->ClosePad();
  PlayClick();
}

Routine PadScreen::OpenSignedShopUI(Action callback) {
  co_await PopIn(_CanvasGroup, RestingScale);
  co_await DropTitle();
  callback();
}

Routine PadScreen::CloseSignedShopUI(Action callback) {
  MoveAnchored(*TitleRectTransform, RaisedTitle, QuickTime);
  co_await Seconds(QuickTime);
  HideTitle();
  co_await PopOut(_CanvasGroup, GrowTime);
  callback();
}

Routine PadScreen::PopIn(Handle<CanvasGroup> panel, float scale) {
  // Set before activation, so the panel doesn't flash at its old size and opacity.
  panel->Alpha = 0;
  panel->GetNode().SetLocalScale(SmallScale);
  panel->SetActive(true);
  Tweens::Scale(panel->GetNode(), scale, GrowTime);
  // The fade takes 0.1 of the 0.2 seconds, so the wait below is for the longer scaling.
  Fade(*panel, 1, QuickTime);
  co_await Seconds(GrowTime);
}

Routine PadScreen::PopOut(Handle<CanvasGroup> panel, float seconds) {
  Tweens::Scale(panel->GetNode(), SmallScale, seconds);
  Fade(*panel, 0, seconds);
  co_await Seconds(seconds);
  panel->SetActive(false);
}

void PadScreen::HideTitle() const {
  TitleRectTransform->AnchoredPosition = RaisedTitle;
  TitleRectTransform->SetActive(false);
}

Routine PadScreen::DropTitle() {
  TitleRectTransform->SetActive(true);
  MoveAnchored(*TitleRectTransform, Vec2(0), QuickTime);
  co_await Seconds(QuickTime);
}

void PlayClick() {
  AudioManager::Instance->PlayOneShot("Click");
}

std::string GoldPerText(int amount, const LocalizedText& unit) {
  return fmt::format("{0}<sprite=0>/{1}", amount, unit.Get());
}

}  // namespace kelvaro
