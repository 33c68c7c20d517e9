/*
 * Pops a question open and runs one of two listener lists when it is answered. Showing and
 * answering are routines of this one component, and each stops those still running before it
 * starts, so two animations never compete for the lock on the box.
 */
#include "game/Scripts/UI/ConfirmUI.h"

#include "engine/core/Tween.h"
#include "game/Scripts/Manager/AudioManager.h"

namespace kelvaro {
namespace {

constexpr float ShrunkScale = 0.6f;
constexpr float PopSeconds = 0.1f;

}  // namespace

void ConfirmUI::OnStart() {
  YesButton->OnClick.Add(this, &ConfirmUI::TouchYes);
  NoButton->OnClick.Add(this, &ConfirmUI::TouchNo);
}

void ConfirmUI::Show(std::string Info) {
  StopRoutines();
  // Listeners left from the last question would otherwise run on the answer to this one.
  TouchYesEvent.RemoveAll();
  TouchNoEvent.RemoveAll();
  Start(ShowIEnumerator(std::move(Info)));
}

void ConfirmUI::TouchYes() {
  StopRoutines();
  Start(AnswerIEnumerator(true));
}

void ConfirmUI::TouchNo() {
  StopRoutines();
  Start(AnswerIEnumerator(false));
}

Routine ConfirmUI::ShowIEnumerator(std::string info) {
  Background->SetActive(true);
  _CanvasGroup->BlocksRaycasts = false;
  _CanvasGroup->GetNode().SetLocalScale(ShrunkScale);
  InfoText->Text = std::move(info);
  Tweens::Scale(_CanvasGroup->GetNode(), 1, PopSeconds).SetEase(Ease::OutBack).InRealTime();
  // Lasts as long as the tween, so the buttons take touches only at full size.
  co_await RealSeconds(PopSeconds);
  _CanvasGroup->BlocksRaycasts = true;
}

Routine ConfirmUI::AnswerIEnumerator(bool yes) {
  AudioManager::Instance->PlayOneShot("Click");
  // Locks the buttons while the box shrinks, so that a second click cannot answer again.
  _CanvasGroup->BlocksRaycasts = false;
  Tweens::Scale(_CanvasGroup->GetNode(), ShrunkScale, PopSeconds).InRealTime();
  co_await RealSeconds(PopSeconds);
  (yes ? TouchYesEvent : TouchNoEvent).Invoke();
  Background->SetActive(false);
}

}  // namespace kelvaro
