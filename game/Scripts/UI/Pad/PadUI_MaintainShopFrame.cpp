/*
 * Prices the opening of one escalator as its SignedGold plus its LabourGold, and redraws the whole
 * page through SetEscalator when the labour is waived.
 */
#include "game/Scripts/UI/Pad/PadUI_MaintainShopFrame.h"

#include "game/Scripts/TolvoCore.h"

namespace kelvaro {

void PadUI_MaintainShopFrame::SetEscalator(Escalator& escalator) {
  _Escalator = escalator;
  ShopNameText->Text = escalator.ShopNameLocalized.Get();
  InitialFeeText->Text = TolvoCore::GoldText(escalator.SignedGold);
  ShopRentText->Text = TolvoCore::GoldText(escalator.LabourGold);
  ShopAllCostText->Text = TolvoCore::GoldText(Price());
  ShowOffer(*ShopRentText, IsHalfOtherCost, TolvoCore::GoldText(0));
}

void PadUI_MaintainShopFrame::OnHalfOtherCost() {
  IsHalfOtherCost = true;
  SetEscalator(*_Escalator);
}

void PadUI_MaintainShopFrame::Prepare() {
  // Reset before the redraw, which reads it through Price.
  IsHalfOtherCost = false;
  SetEscalator(*_Escalator);
  SigningFrame::Prepare();
}

int PadUI_MaintainShopFrame::Price() const {
  // 300 and 120 come to 420, or 300 once waived.
  return TolvoCore::Saturate(std::int64_t{_Escalator->SignedGold} + (IsHalfOtherCost ? 0 : _Escalator->LabourGold));
}

}  // namespace kelvaro
