// The page that shows what it costs to have the parcels reset.
#pragma once

#include "game/Scripts/UI/Pad/PadScreen.h"
#include "game/Scripts/UI/Pad/PadUI.h"

namespace kelvaro {

class ResetPackageFrame : public PadScreen {
 public:
  int Cost = 500;
  Handle<Label> CostText;
  LocalizedText OnceLocalized;

  void OnCancel() override { PadUI::Instance->ClosePad(); }

 private:
  void Prepare() override { CostText->Text = GoldPerText(Cost, OnceLocalized); }
};

}  // namespace kelvaro
