/*
 * Slides the tablet in and out and decides which frame is on it. Openings and closings go through
 * Move, which stops the earlier routine and locks input; frames are opened through Show, which
 * locks until the frame reports that it is in view. OpenPadEnd then unlocks, but only while
 * _inPlace is set. During a settlement, _settling turns away requests to open, close or go home,
 * until the frame's callback clears it.
 */
#include "game/Scripts/UI/Pad/PadUI.h"

#include "engine/ui/WidgetTweens.h"
#include "game/Scripts/Manager/AudioManager.h"
#include "game/Scripts/Manager/GameManager.h"
#include "game/Scripts/Manager/UIManager.h"
#include "game/Scripts/UI/Pad/App/Pad_App_Item.h"
#include "game/Scripts/UI/Pad/ClientFrame/ClientFrame.h"
#include "game/Scripts/UI/Pad/DailySettlementFrame.h"
#include "game/Scripts/UI/Pad/PadUI_MaintainShopFrame.h"
#include "game/Scripts/UI/Pad/PadUI_SignedShopFrame.h"
#include "game/Scripts/UI/Pad/PublicityFrame/PublicityFrame.h"
#include "game/Scripts/UI/Pad/ResetPackageFrame.h"
#include "game/Scripts/UI/Pad/ShopFrame/ShopFrame.h"
#include "game/Scripts/UI/Pad/StockClerkFrame/StockClerkFrame.h"

namespace kelvaro {

namespace {

const Vec2 Away{0, -1200};
constexpr float SlideTime = 0.25f;
constexpr float SplashTime = 0.7f;
constexpr float SplashFadeTime = 0.2f;

void ShowWorldControls(bool shown) {
  UIManager::Instance->InputCanvas->SetActive(shown);
  UIManager::Instance->MainCanvas->SetActive(shown);
}

}  // namespace

void PadUI::OnStart() {
  FarmRectTransform->AnchoredPosition = Away;
  Lock();
  PutAway();
  CloseButton->OnClick.Add(this, &PadUI::ClosePad);
  HomeButton->OnClick.Add(this, &PadUI::HomePad);
}

void PadUI::OpenPad(int AppIndex) {
  if (_settling) return;
  // Set before the movement starts, so that a tap or a late reward can't replace the day's end
  // while it slides in.
  _settling = AppIndex == Settlement;
  Move(OpenPadIEnumerator(AppIndex));
}

void PadUI::OpenSystemAPP(int AppIndex) {
  if (_settling) return;
  if (AppIndex == Publicity) Show(*_PublicityFrame);
  if (AppIndex == Customers) Show(*_ClientFrame);
}

void PadUI::OpenShopAPP(int AppIndex) {
  const auto& shops = GameManager::Instance->ShopManagerList;
  if (_settling || !TolvoCore::HasIndex(shops, AppIndex)) return;
  _ShopFrame->SetShopFrame(*shops[AppIndex]);
  Show(*_ShopFrame);
}

void PadUI::HomePad() {
  if (_settling) return;
  if (ActivityPadScreen) {
    Lock();
    // The member is emptied before the hide begins, so a second call finds no frame to hide.
    std::exchange(ActivityPadScreen, nullptr)->OnHide({this, &PadUI::OpenPadEnd});
  }
  AudioManager::Instance->PlayOneShot("Home");
}

void PadUI::ClosePad() {
  if (_settling) return;
  Move(ClosePadIEnumerator());
  AudioManager::Instance->PlayOneShot("ClosePad");
}

void PadUI::ClosePadAfterApp() {
  if (ActivityPadScreen != _DailySettlementFrame) ClosePad();
}

void PadUI::Move(Routine movement) {
  StopRoutines();
  // While this is false, an OpenPadEnd from a frame's unfinished animation can't unlock the moving
  // tablet.
  _inPlace = false;
  Lock();
  Start(std::move(movement));
}

Routine PadUI::OpenPadIEnumerator(int AppIndex) {
  if (ActivityPadScreen) {
    // The old frame leaves before the next one opens, and its callback is empty because the lock
    // has to stay on.
    ActivityPadScreen->OnHide({});
    while (ActivityPadScreen->ActiveSelf()) co_await NextFrame();
    ActivityPadScreen = nullptr;
  }
  ShowWorldControls(false);
  FarmRectTransform->SetActive(true);
  // A shop may have been signed since the body was last put away.
  for (const auto& icon : GetNode().FindAll<Pad_App_Item>()) icon->CheckLock();
  MoveAnchored(*FarmRectTransform, Vec2(0), SlideTime);
  co_await PlaySplash();

  // Has to come before either branch, as both lead to OpenPadEnd, which unlocks only when this is
  // set.
  _inPlace = true;
  const std::vector<Handle<PadScreen>> frames = SystemFrames();
  // HomeScreen is -1 and fits no index, whereas Staff is 3 and picks _StockClerkFrame.
  if (TolvoCore::HasIndex(frames, AppIndex)) {
    Show(*frames[AppIndex]);
  } else {
    OpenPadEnd();
  }
}

Routine PadUI::PlaySplash() {
  StartupPictureCanvasGroup->SetActive(true);
  StartupPictureTweenAnimation.Restart();
  // The splash lasts 0.7 + 0.2 = 0.9 seconds, longer than the 0.25 second slide that starts with
  // it.
  co_await Seconds(SplashTime);
  AudioManager::Instance->PlayOneShot("OpenPad");
  Fade(*StartupPictureCanvasGroup, 0, SplashFadeTime);
  co_await Seconds(SplashFadeTime);
  StartupPictureCanvasGroup->SetActive(false);
  StartupPictureTweenAnimation.Pause();
}

Routine PadUI::ClosePadIEnumerator() {
  MoveAnchored(*FarmRectTransform, Away, SlideTime);
  co_await Seconds(SlideTime);
  PutAway();
  // PlaySplash fades this to 0 and doesn't raise it again, so it is restored here for the next
  // opening.
  StartupPictureCanvasGroup->Alpha = 1;
  ShowWorldControls(true);
}

void PadUI::Show(PadScreen& frame) {
  const auto shown = [this] {
    _settling = false;
    OpenPadEnd();
  };
  Lock();
  frame.OnShow({this, shown});
  ActivityPadScreen = frame;
}

void PadUI::PutAway() {
  FarmRectTransform->SetActive(false);
  for (const auto& frame : GetNode().FindAll<PadScreen>(Search::IncludeInactive)) frame->SetActive(false);
  ActivityPadScreen = nullptr;
}

std::vector<Handle<PadScreen>> PadUI::SystemFrames() const {
  return {_PadUI_SignedShopFrame, _PadUI_ResetPackageFrame, _PadUI_MaintainShopFrame, _StockClerkFrame,
          _DailySettlementFrame};
}

}  // namespace kelvaro
