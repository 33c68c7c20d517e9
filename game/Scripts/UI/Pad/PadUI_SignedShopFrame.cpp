/*
 * Shows the terms of one shop's lease and redraws them through SetSignedShop when the offer is
 * taken, with the halving stored on the shop itself, so it outlasts the page.
 */
#include "game/Scripts/UI/Pad/PadUI_SignedShopFrame.h"

namespace kelvaro {

void PadUI_SignedShopFrame::SetSignedShop(ShopManager& shopManager) {
  _ShopManager = shopManager;
  const bool halved = shopManager.IsHalfOtherCost;
  // HalfOtherCost holds the full amount: 75 stays 75, or becomes 37 when halved, and a rent of 200
  // then totals 237.
  const int otherCost = halved ? shopManager.HalfOtherCost / 2 : shopManager.HalfOtherCost;

  ShopNameText->Text = shopManager.ShopNameLocalized.Get();
  ShopIcon->Picture = shopManager.ShopIcon;
  _StarLevel->SetStar(shopManager.SOC + 1);
  InitialFeeText->Text = TolvoCore::GoldText(shopManager.InitialFee);
  ShopRentText->Text = GoldPerText(shopManager.RentCost, DayLocalized);
  ShopOtherCostText->Text = GoldPerText(shopManager.HalfOtherCost, DayLocalized);
  ShopAllCostText->Text =
      GoldPerText(TolvoCore::Saturate(std::int64_t{shopManager.RentCost} + otherCost), DayLocalized);
  ShowOffer(*ShopOtherCostText, halved, GoldPerText(otherCost, DayLocalized));
}

void PadUI_SignedShopFrame::OnHalfOtherCost() {
  _ShopManager->IsHalfOtherCost = true;
  SetSignedShop(*_ShopManager);
}

void PadUI_SignedShopFrame::Sign() {
  // From here on the day's settlement counts this shop's rent.
  _ShopManager->IsSigned = true;
  _ShopManager->OpenDoor();
}

}  // namespace kelvaro
