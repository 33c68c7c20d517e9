/*
 * Switches an access between closed and open, and leads the player to the page that sells it.
 */
#include "game/Scripts/Shop/Escalator.h"

#include "game/Scripts/UI/Pad/PadUI.h"
#include "game/Scripts/UI/Pad/PadUI_MaintainShopFrame.h"

namespace kelvaro {

void Escalator::SetSigned(bool isSigned) {
  IsSigned = isSigned;
  if (Mode) Mode->SetActive(!isSigned);
  // Comes last, so that listeners find the flag and the barrier already changed.
  if (isSigned) OnSignedEvent.Invoke();
}

void Escalator::Signed() {
  PadUI::Instance->_PadUI_MaintainShopFrame->SetEscalator(*this);
  PadUI::Instance->OpenPad(PadUI::Maintenance);
}

}  // namespace kelvaro
