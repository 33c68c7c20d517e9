/*
 * Sorts the customer records once, keeps the list for later showings and passes it to the entry
 * pool, while LoadInfo looks up afresh whether its kind is discovered.
 */
#include "game/Scripts/UI/Pad/ClientFrame/ClientFrame.h"

#include <algorithm>

#include "game/Scripts/Manager/ClientManager.h"
#include "game/Scripts/Manager/GameManager.h"
#include "game/Scripts/UI/Pad/PadUI.h"
#include "game/Scripts/UI/Pad/StarLevel.h"
#include "game/Scripts/UI/Pool.h"

namespace kelvaro {

void ClientFrame::Prepare() {
  if (characterItems.empty()) {
    characterItems = GameManager::Instance->data->OfKind<CharacterItem>("CharacterItem");
    // Stable, so kinds of equal SOC keep their catalogue order.
    std::ranges::stable_sort(characterItems, {}, &CharacterItem::SOC);
  }
  ListInPool(ClientFrames, ShopFrame_ItemPrefab, _ScrollRect->Content->GetNode(), characterItems);
  PlayClick();
}

void ClientFrame::OnCancel() {
  PadUI::Instance->HomePad();
  PlayClick();
}

void ClientFrame_Item::LoadInfo(const CharacterItem& item) const {
  const bool discovered = std::ranges::count(ClientManager::Instance->UnlockNames, item.Title) > 0;
  Icon->Picture = discovered ? item.Icon : item.LockSprite;
  Icon->Tint = discovered ? Color(1) : LockTint;
  Name_Text->Text = item.ItemName.Get() + (discovered ? "" : "\n（未解锁）");
  // An SOC of 0 asks for one star, and 4 for five.
  ShowStars(StarLevels, item.SOC + 1);
}

}  // namespace kelvaro
