/*
 * Fills a category tab and reports its click to the shop frame by index. OnSelect compares the
 * given index with the tab's own, so the same call suits the chosen tab and the others.
 */
#include "game/Scripts/UI/Pad/ShopFrame/ShopFrame_Type.h"

#include "game/Scripts/UI/Pad/PadUI.h"
#include "game/Scripts/UI/Pad/ShopFrame/ShopFrame.h"

namespace kelvaro {

void ShopFrame_Type::LoadInfo(const Tolvo::ItemType& type) const {
  Icon->Picture = type.Icon;
  Name_Text->Text = type.ItemTypeLocalized.Get();
}

void ShopFrame_Type::OnSelect(int TypeIndex) const {
  const bool selected = TypeIndex == SelectIndex;
  // The chosen tab takes no further clicks.
  SelectButton->Interactable = !selected;
  Name_Text->Tint = selected ? Name_Text_SelectColor : Name_Text_Color;
  Highlight->SetActive(selected);
}

void ShopFrame_Type::OnClick() {
  PadUI::Instance->_ShopFrame->SelectType(SelectIndex);
  PlayClick();
}

}  // namespace kelvaro
