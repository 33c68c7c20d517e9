/*
 * Sells campaigns for gold or for watched advertisements. Each entry keeps the record it was
 * loaded with, and both ways of paying end in StartCampaign, which sets the strength and the
 * duration in ClientManager and asks the tablet to close. Loading an entry again drops its
 * advertisement count to 0.
 */
#include "game/Scripts/UI/Pad/PublicityFrame/PublicityFrame.h"

#include <fmt/format.h>

#include "game/Scripts/Manager/AudioManager.h"
#include "game/Scripts/Manager/ClientManager.h"
#include "game/Scripts/Manager/GameManager.h"
#include "game/Scripts/UI/Pad/PadUI.h"
#include "game/Scripts/UI/Pool.h"
#include "game/platform/ADManager.h"

namespace kelvaro {

void PublicityFrame::Prepare() {
  ListInPool(PublicityFrames, ShopFrame_ItemPrefab, *ShopContent, PublicityItemList);
  OfferFrame::Prepare();
}

void PublicityFrame::OnCancel() {
  PadUI::Instance->HomePad();
  PlayClick();
}

void PublicityFrame_Item::OnStart() {
  // Without this call the buying and description buttons stay unbound.
  OfferEntry::OnStart();
  ADButton->OnClick.Add(this, &PublicityFrame_Item::OnAdClick);
}

void PublicityFrame_Item::LoadInfo(const PublicityItem& item) {
  _Item = &item;
  Name_Text->Text = item.ItemName.Get();
  Icon->Picture = item.Icon;
  ADIndex = 0;
  // Neither way of paying is offered while a campaign still runs; this is judged only at loading.
  BuyButton->Interactable = ADButton->Interactable = ClientManager::Instance->AdvertisingTime <= 0;
  BuyText->Text = TolvoCore::GoldText(item.Gold);
  ShowProgress();
}

void PublicityFrame_Item::OnClick() {
  if (GameManager::Instance->TryRemoveGold(_Item->Gold, true)) StartCampaign();
}

void PublicityFrame_Item::OnAdClick() {
  ADManager::Show({this, &PublicityFrame_Item::AdAward});
}

void PublicityFrame_Item::AdAward() {
  // With an AD of 3 the first two awards show 1/3 and 2/3, and the third starts the campaign.
  ++ADIndex >= _Item->AD ? StartCampaign() : ShowProgress();
}

void PublicityFrame_Item::OnDes() {
  PadUI::Instance->_PublicityFrame->ShowDes(*_Item);
}

void PublicityFrame_Item::ShowProgress() const {
  ADText->Text = fmt::format("{0}（{1}/{2}）", ADBuyLocalizedString.Get(), ADIndex, _Item->AD);
}

void PublicityFrame_Item::StartCampaign() const {
  ClientManager::Instance->Advertising = static_cast<float>(_Item->Publicity);
  ClientManager::Instance->AdvertisingTime = ClientManager::CampaignSeconds;
  AudioManager::Instance->MusicAudioSource->Play();
  PadUI::Instance->ClosePadAfterApp();
}

}  // namespace kelvaro
