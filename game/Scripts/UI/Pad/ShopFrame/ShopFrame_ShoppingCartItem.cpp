/*
 * Shows one line of the cart and edits it in the frame's own list, which the row reaches by index.
 * A change of units reloads this row and the totals, while a removal rebuilds the rows.
 */
#include "game/Scripts/UI/Pad/ShopFrame/ShopFrame_ShoppingCartItem.h"

#include <fmt/format.h>

#include "game/Scripts/UI/Pad/PadUI.h"
#include "game/Scripts/UI/Pad/ShopFrame/ShopFrame.h"

namespace kelvaro {

namespace {

ShopFrame& Frame() {
  return *PadUI::Instance->_ShopFrame;
}

std::string LabelledGold(const LocalizedText& label, std::int64_t amount) {
  return fmt::format("{0}：{1}<sprite=0>", label.Get(), TolvoCore::Saturate(amount));
}

}  // namespace

void ShopFrame_ShoppingCartItem::OnStart() {
  SubButton->OnClick.Add(this, &ShopFrame_ShoppingCartItem::Sub);
  AddButton->OnClick.Add(this, &ShopFrame_ShoppingCartItem::Add);
  RemoveButton->OnClick.Add(this, &ShopFrame_ShoppingCartItem::Remove);
}

void ShopFrame_ShoppingCartItem::LoadInfo(int index) {
  Index = index;
  const Tolvo::ShoppingCartItem& line = Line();
  Icon->Picture = line.Item->Icon;
  Name_Text->Text = line.Item->GetName();
  Cost_Text->Text = LabelledGold(UnitPriceLocalized, line.Item->Gold);
  AllCost_Text->Text = LabelledGold(TotalLocalized, line.Cost());
  Index_Text->Text = std::to_string(line.ItemIndex);
}

void ShopFrame_ShoppingCartItem::Add() {
  ChangeUnits(1);
  PlayClick();
}

void ShopFrame_ShoppingCartItem::Sub() {
  // A line keeps at least one unit: 2 becomes 1, but from 1 the line itself goes.
  Line().ItemIndex > 1 ? ChangeUnits(-1) : Remove();
  PlayClick();
}

void ShopFrame_ShoppingCartItem::Remove() {
  auto& cart = Frame().ShoppingCartItemList;
  cart.erase(cart.begin() + Index);
  Frame().RefreshShoppingCartInfo(true);
  PlayClick();
}

Tolvo::ShoppingCartItem& ShopFrame_ShoppingCartItem::Line() const {
  return Frame().ShoppingCartItemList.at(Index);
}

void ShopFrame_ShoppingCartItem::ChangeUnits(int change) {
  Line().ItemIndex += change;
  LoadInfo(Index);
  Frame().RefreshShoppingCartInfo(false);
}

}  // namespace kelvaro
