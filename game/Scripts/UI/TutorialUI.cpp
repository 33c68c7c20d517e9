/*
 * Leads through the tutorial pages, grants a starter pack for an advertisement and starts play on
 * closing. A turn runs as a routine that blocks input, fades the picture out, swaps the page,
 * fades it in and then sets the buttons. Each click that turns a page stops the running routines
 * first, so an old countdown cannot write to the buttons of the new page.
 */
#include "game/Scripts/UI/TutorialUI.h"

#include <fmt/format.h>

#include "engine/data/SaveStore.h"
#include "game/Scripts/Manager/ExpressageManager.h"
#include "game/Scripts/Manager/GameManager.h"
#include "game/platform/ADManager.h"

namespace kelvaro {
namespace {

constexpr float HalfTurnSeconds = 0.1f;
constexpr float TurnedScale = 0.8f;
constexpr int ReadingSeconds = 3;
constexpr int SkipSeconds = 4;
constexpr const char* NextText = "下一页";
constexpr const char* CloseText = "关闭教程";

// Locks the button for the given seconds. From 3 the label shows 2, 1 and 0 for a second each,
// then the ready text. The handles are taken by value, so they last as long as the routine; the
// texts are bare pointers and must outlive it, as literals do.
Routine CountDown(Handle<Button> button, Handle<Label> label, int seconds, const char* waiting, const char* ready) {
  button->Interactable = false;
  while (seconds-- > 0) {
    label->Text = fmt::format("{}（{}）", waiting, seconds);
    co_await RealSeconds(1);
  }
  label->Text = ready;
  button->Interactable = true;
}

}  // namespace

void TutorialUI::OnCreate() {
  NextButton->OnClick.Add(this, &TutorialUI::GoNextPage);
  UpButton->OnClick.Add(this, &TutorialUI::GoUpPage);
  SkipButton->OnClick.Add(this, &TutorialUI::Skip);
  ADButton->OnClick.Add(this, &TutorialUI::OnAd);
}

void TutorialUI::Open() {
  ShowPage(0);
  SetButtons();
}

void TutorialUI::GoNextPage() {
  StopRoutines();
  Start(GoPageIEnumerator(CurrentPage + 1));
}

void TutorialUI::GoUpPage() {
  StopRoutines();
  Start(GoPageIEnumerator(CurrentPage - 1));
}

void TutorialUI::Skip() {
  if (CurrentPage >= LastPage()) return Close();
  StopRoutines();
  Start(GoPageIEnumerator(LastPage()));
  // The countdown runs beside the page turn and outlasts it, so SetButtons finds the skip button
  // locked when the last page is up.
  Start(SkipIEnumerator());
}

void TutorialUI::OnAd() {
  ADManager::Show({this, &TutorialUI::AdAward});
}

void TutorialUI::AdAward() {
  // Tests and sets the flag in one step, so a second reward grants nothing.
  if (std::exchange(_packGranted, true)) return;
  GameManager::Instance->AddADGold(StarterGold, true);
  for (const char* title : StarterParcels) ExpressageManager::Instance->PackageList.emplace_back(title);
  // The reward comes a moment after the video, time enough to have closed the tutorial by hand.
  if (ActiveSelf()) Close();
}

Routine TutorialUI::GoPageIEnumerator(int page) {
  // Clicks are kept out during the turn, since one would stop this routine halfway.
  _CanvasGroup->BlocksRaycasts = false;
  AnimatePicture(0, TurnedScale);
  co_await RealSeconds(HalfTurnSeconds);
  ShowPage(page);
  AnimatePicture(1, 1);
  co_await RealSeconds(HalfTurnSeconds);
  _CanvasGroup->BlocksRaycasts = true;
  SetButtons();
}

Routine TutorialUI::Next() {
  return CountDown(NextButton, NextButtonText, ReadingSeconds, NextText, NextText);
}

Routine TutorialUI::SkipIEnumerator() {
  return CountDown(SkipButton, SkipButtonText, SkipSeconds, "关闭", CloseText);
}

void TutorialUI::ShowPage(int page) {
  CurrentPage = page;
  // A page outside the lists throws. SetButtons hides the next button on the last page and the
  // back button on the first, which keeps the clicks in range.
  Picture->Picture = PictureList.at(static_cast<std::size_t>(page));
  InfoText->Text = InfoList.at(static_cast<std::size_t>(page));
  OnPageShown.Invoke(page);
}

void TutorialUI::AnimatePicture(float alpha, float scale) {
  // The tweens run in real time like the waits in GoPageIEnumerator, so the picture is gone when
  // the page is swapped.
  Fade(*Picture, alpha, HalfTurnSeconds).InRealTime();
  Tweens::Scale(Picture->GetNode(), scale, HalfTurnSeconds).InRealTime();
}

void TutorialUI::SetButtons() {
  const bool first = CurrentPage == 0;
  const bool last = CurrentPage >= LastPage();
  const bool newGame = !SaveStore::FileExists();
  NextButton->SetActive(!last);
  UpButton->SetActive(!first);
  SkipButton->SetActive(true);
  ADButton->SetActive(last && newGame);
  if (last) {
    // While the button is locked its countdown owns the label and will write the closing text
    // itself.
    if (SkipButton->Interactable) SkipButtonText->Text = CloseText;
    return;
  }

  NextButtonText->Text = first ? "开始教程" : NextText;
  SkipButtonText->Text = "跳过教程";
  // A countdown that was stopped leaves its button locked, so both are freed here before a new one
  // may lock the next button.
  NextButton->Interactable = true;
  SkipButton->Interactable = true;
  // The reading time applies only without a save file, and not on the first page.
  if (!first && newGame) Start(Next());
}

void TutorialUI::Close() {
  SetActive(false);
  GameManager::Instance->OnPlay();
}

}  // namespace kelvaro
