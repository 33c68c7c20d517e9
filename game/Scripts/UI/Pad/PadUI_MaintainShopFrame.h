// The page on which a closed escalator or changing room is opened.
#pragma once

#include "game/Scripts/Shop/Escalator.h"
#include "game/Scripts/UI/Pad/SigningFrame.h"

namespace kelvaro {

class PadUI_MaintainShopFrame : public SigningFrame {
 public:
  Handle<Escalator> _Escalator;
  /// The labour is waived, until the page is next opened.
  bool IsHalfOtherCost = false;

  void SetEscalator(Escalator& escalator);
  void OnHalfOtherCost() override;

 private:
  void Prepare() override;
  int Price() const override;
  bool IsSigned() const override { return _Escalator->IsSigned; }
  void Sign() override { _Escalator->SetSigned(true); }
};

}  // namespace kelvaro
