/*
 * Runs the description panel shared by the offering frames: Describe fills it and pops it in,
 * HideDes pops it out, and each holds the tablet's lock until its animation ends.
 */
#include "game/Scripts/UI/Pad/OfferFrame.h"

#include "game/Scripts/UI/Pad/PadUI.h"

namespace kelvaro {

void OfferFrame::OnStart() {
  PadScreen::OnStart();
  ShopDesReturnButton->OnClick.Add(this, &OfferFrame::HideDes);
}

void OfferFrame::Prepare() {
  // A description left open at the last showing would otherwise reappear with the frame.
  ShopDesCanvasGroup->SetActive(false);
  PlayClick();
}

void OfferFrame::Describe(const Sprite& icon, std::string name, std::string description) {
  ShopDesIcon->Picture = icon;
  ShopDesName->Text = std::move(name);
  ShopDesText->Text = std::move(description);
  Start(ShowDesIEnumerator());
  PlayClick();
}

void OfferFrame::HideDes() {
  Start(HideDesIEnumerator());
  PlayClick();
}

Routine OfferFrame::ShowDesIEnumerator() {
  PadUI::Instance->Lock();
  co_await PopIn(ShopDesCanvasGroup, 1);
  PadUI::Instance->OpenPadEnd();
}

Routine OfferFrame::HideDesIEnumerator() {
  PadUI::Instance->Lock();
  co_await PopOut(ShopDesCanvasGroup, QuickTime);
  PadUI::Instance->OpenPadEnd();
}

// An override has to call this, or the two buttons stay unbound.
void OfferEntry::OnStart() {
  BuyButton->OnClick.Add(this, &OfferEntry::OnClick);
  DesButton->OnClick.Add(this, &OfferEntry::OnDes);
}

}  // namespace kelvaro
