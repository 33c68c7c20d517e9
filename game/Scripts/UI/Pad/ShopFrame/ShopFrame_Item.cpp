/*
 * Shows one item in the catalogue and keeps its badge in step with the shop frame's cart. A click
 * adds the unit first and reads the count back afterwards, so the badge already includes it.
 */
#include "game/Scripts/UI/Pad/ShopFrame/ShopFrame_Item.h"

#include "game/Scripts/Manager/AudioManager.h"
#include "game/Scripts/Manager/GameManager.h"
#include "game/Scripts/UI/Pad/PadUI.h"
#include "game/Scripts/UI/Pad/ShopFrame/ShopFrame.h"

namespace kelvaro {

void ShopFrame_Item::LoadInfo(const DataObject_Item& item) {
  _Item = &item;
  Name_Text->Text = item.GetName();
  Icon->Picture = item.Icon;
  BuyText->Text = TolvoCore::GoldText(item.Gold);
  // Erasing the title both answers whether the item is new and makes the next load find nothing.
  New->SetActive(std::erase(GameManager::Instance->NewItem, item.Title) > 0);
  RefreshIndex();
}

void ShopFrame_Item::RefreshIndex() const {
  const int units = PadUI::Instance->_ShopFrame->UnitsInCart(_Item);
  ShoppingCartIndexText->Text = std::to_string(units);
  ShoppingCartIndexBackground->SetActive(units > 0);
}

void ShopFrame_Item::OnClick() {
  PadUI::Instance->_ShopFrame->AddItem(*_Item, *Icon->GetNode().Get<RectTransform>());
  RefreshIndex();
  AudioManager::Instance->PlayOneShot("AddItem");
}

void ShopFrame_Item::OnDes() {
  PadUI::Instance->_ShopFrame->ShowDes(*_Item);
}

}  // namespace kelvaro
