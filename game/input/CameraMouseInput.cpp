/*
 * Turns touch pad or mouse movement into camera rates, with the vertical one negated for both
 * devices.
 */
#include "game/input/CameraMouseInput.h"

#include "engine/core/Time.h"
#include "engine/ui/Input.h"
#include "game/Scripts/Manager/UIManager.h"

namespace kelvaro {

void CameraMouseInput::OnStart() {
  if (IsMobile) _TouchPad = UIManager::Instance->_TouchPad;
}

float CameraMouseInput::GetHorizontalCameraInput() {
  return IsMobile ? _TouchPad->Horizontal() * TouchPadSpeed : MouseRate(mouseHorizontalAxis, invertHorizontalInput);
}

float CameraMouseInput::GetVerticalCameraInput() {
  return IsMobile ? -_TouchPad->Vertical() * TouchPadSpeed : -MouseRate(mouseVerticalAxis, invertVerticalInput);
}

float CameraMouseInput::MouseRate(std::string_view axis, bool inverted) const {
  // A stopped clock or a frame of no length gives no turn, which also keeps the division below
  // from dividing by zero.
  if (Time::Scale() <= 0 || Time::Delta() <= 0) return 0;
  const float rate = Input::GetAxisRaw(axis) / Time::Delta() * Time::Scale();
  // At time scale 1 and the default settings, a movement of 2 in a 0.02 s frame is 100 per second,
  // which becomes 1 after the multiplier of 0.01.
  return (inverted ? -rate : rate) * mouseInputMultiplier * (TouchPadSpeed / UsualLook);
}

}  // namespace kelvaro
