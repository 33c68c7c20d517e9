/*
 * Answers the walker's movement queries from the joystick that is fetched at start, or from the
 * named keyboard axes, as `IsMobile` decides at each call.
 */
#include "game/input/CharacterKeyboardInput.h"

#include "game/Scripts/Manager/UIManager.h"

namespace kelvaro {

void CharacterKeyboardInput::OnStart() {
  if (IsMobile) _FloatingJoystick = UIManager::Instance->_FloatingJoystick;
}

float CharacterKeyboardInput::GetHorizontalMovementInput() {
  if (!IsMobile) return KeyboardAxis(horizontalInputAxis);
  // A joystick that is not running counts as no movement, whatever its axis reports.
  return _FloatingJoystick->IsRunning() ? _FloatingJoystick->Horizontal() : 0;
}

float CharacterKeyboardInput::GetVerticalMovementInput() {
  if (!IsMobile) return KeyboardAxis(verticalInputAxis);
  return _FloatingJoystick->IsRunning() ? _FloatingJoystick->Vertical() : 0;
}

float CharacterKeyboardInput::KeyboardAxis(std::string_view axis) const {
  return useRawInput ? Input::GetAxisRaw(axis) : Input::GetAxis(axis);
}

}  // namespace kelvaro
