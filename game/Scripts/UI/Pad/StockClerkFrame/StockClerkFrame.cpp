/*
 * Lists the candidates for a station and turns a click on one into a hire or a dismissal. The rows
 * keep no state of employment; they ask the station that the frame holds.
 */
#include "game/Scripts/UI/Pad/StockClerkFrame/StockClerkFrame.h"

#include "game/Scripts/Manager/GameManager.h"
#include "game/Scripts/UI/Pad/PadUI.h"
#include "game/Scripts/UI/Pool.h"

namespace kelvaro {

namespace {

StockClerkFrame& Frame() {
  return *PadUI::Instance->_StockClerkFrame;
}

}  // namespace

void StockClerkFrame::SetShopFrame(StockClerkClass& station) {
  // The station is stored before the rows load, because each row compares its candidate with it to
  // choose its colour and text.
  _StockClerkClass = station;
  ShopNameText->Text = station.Name.Get();
  ListInPool(StockClerkFrames, ShopFrame_ItemPrefab, *ShopContent, station.StockClerkClasseList);
}

void StockClerkFrame_Item::LoadInfo(const StockClerk_CharacterItem& item) {
  _Item = &item;
  Name_Text->Text = item.ItemName.Get();
  Icon->Picture = item.Icon;
  BuyText->Tint = IsEmployed() ? SelectColor : BuyColor;
  BuyText->Text = IsEmployed() ? CurrentEmploymentLocalizedString.Get() : GoldPerText(item.Gold, DayLocalizedString);
}

void StockClerkFrame_Item::OnClick() {
  StockClerkClass& station = *Frame()._StockClerkClass;
  if (IsEmployed()) {
    station.Dismissal();
  } else if (GameManager::Instance->TryRemoveGold(_Item->Gold, true)) {
    station.Spawn(_Item->Title);
  } else {
    // The payment was refused, so nobody is hired and the frame is not cancelled.
    return;
  }
  Frame().OnCancel();
}

void StockClerkFrame_Item::OnDes() {
  Frame().ShowDes(*_Item);
}

bool StockClerkFrame_Item::IsEmployed() const {
  // Employment is matched by title, the same key that Spawn receives.
  return Frame()._StockClerkClass->StockClerkName == _Item->Title;
}

}  // namespace kelvaro
