#include "game/Scripts/Shop/Escalator.h"

namespace kelvaro {

void Escalator::SetSigned(bool isSigned) {
  IsSigned = isSigned;
  if (Mode) Mode->SetActive(!isSigned);
  if (isSigned) OnSignedEvent.Invoke();
}

}  // namespace kelvaro
