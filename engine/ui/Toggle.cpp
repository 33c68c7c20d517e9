/*
 * Keeps the two look nodes and the listeners in step with one stored flag.
 */
#include "engine/ui/Toggle.h"

namespace kelvaro {

void Toggle::SetOn(bool on) {
  if (on == _on) return;
  _on = on;
  ShowState();
  OnValueChanged.Invoke(on);
}

void Toggle::ShowState() const {
  if (OnLook) OnLook->SetActive(_on);
  if (OffLook) OffLook->SetActive(!_on);
}

}  // namespace kelvaro
