// The page on which a shop is leased.
#pragma once

#include "game/Scripts/Shop/ShopManager.h"
#include "game/Scripts/UI/Pad/SigningFrame.h"
#include "game/Scripts/UI/Pad/StarLevel.h"

namespace kelvaro {

class PadUI_SignedShopFrame : public SigningFrame {
 public:
  Handle<StarLevel> _StarLevel;
  Handle<Image> ShopIcon;
  Handle<Label> ShopOtherCostText;
  LocalizedText DayLocalized;
  // Price, IsSigned and Sign dereference it, so SetSignedShop has to run before any of them.
  Handle<ShopManager> _ShopManager;

  void SetSignedShop(ShopManager& shopManager);
  void OnHalfOtherCost() override;

 private:
  // Only the fee is due on signing; the rent is taken at each day's end.
  int Price() const override { return _ShopManager->InitialFee; }
  bool IsSigned() const override { return _ShopManager->IsSigned; }
  void Sign() override;
};

}  // namespace kelvaro
