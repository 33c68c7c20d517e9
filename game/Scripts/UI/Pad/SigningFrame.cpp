/*
 * Carries out the signing of a contract page, while the derived class supplies the price, the
 * signed state and what signing does. A click takes the gold and starts a routine that hides the
 * buttons, shows the stamp, signs and closes the pad after a pause. The advertisement's reward
 * goes to the derived class.
 */
#include "game/Scripts/UI/Pad/SigningFrame.h"

#include "game/Scripts/Manager/AudioManager.h"
#include "game/Scripts/Manager/GameManager.h"
#include "game/Scripts/UI/Pad/PadUI.h"
#include "game/platform/ADManager.h"

namespace kelvaro {

namespace {

constexpr float StampTime = 1;

}  // namespace

void SigningFrame::OnStart() {
  PadScreen::OnStart();
  SignedButton->OnClick.Add(this, &SigningFrame::OnSigned);
  HalfOtherCostButton->OnClick.Add(this, &SigningFrame::AD_HalfOtherCost);
}

void SigningFrame::ShowOffer(Label& cost, bool isCut, std::string reduced) const {
  cost.Style = isCut ? HalfFontStyles : NoHalfFontStyles;
  HalfOtherCostText->Text = std::move(reduced);
  HalfOtherCostText->SetActive(isCut);
  HalfOtherCostButton->SetActive(!isCut);
  SignedButton->SetActive(true);
  CancelButton->SetActive(true);
}

void SigningFrame::AD_HalfOtherCost() {
  ADManager::Show({this, &SigningFrame::OnHalfOtherCost});
}

void SigningFrame::OnSigned() {
  // The signed state is tested before the payment, so a click on a signed contract costs nothing.
  if (IsSigned() || !GameManager::Instance->TryRemoveGold(Price(), true)) return;
  Start(SignedIEnumerator());
  AudioManager::Instance->PlayOneShot("BuyItem");
}

Routine SigningFrame::SignedIEnumerator() {
  PadUI::Instance->Lock();
  SignedButton->SetActive(false);
  CancelButton->SetActive(false);
  HalfOtherCostButton->SetActive(false);
  Stamp->SetActive(true);
  // Signing comes before the wait, so the contract already holds while the stamp is on show.
  Sign();
  co_await Seconds(StampTime);
  PadUI::Instance->ClosePad();
}

}  // namespace kelvaro
