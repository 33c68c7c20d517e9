// Feeds the walker from the joystick, or from the keyboard.
#pragma once

#include <string>

#include "engine/physics/Walker.h"
#include "engine/ui/FloatingJoystick.h"
#include "engine/ui/Input.h"

namespace kelvaro {

// `IsMobile` has to be set before the component starts, because the joystick is fetched from the
// UI manager only then, while the movement methods read the flag at each call.
class CharacterKeyboardInput : public CharacterInput {
 public:
  bool IsMobile = false;
  // Replaced at start on mobile; the keyboard path does not touch it.
  Handle<FloatingJoystick> _FloatingJoystick;
  std::string horizontalInputAxis = "Horizontal";
  std::string verticalInputAxis = "Vertical";
  Key jumpKey = Key::Space;
  bool useRawInput = true;

  float GetHorizontalMovementInput() override;
  float GetVerticalMovementInput() override;
  // On mobile this stays false, even if a keyboard key is held.
  bool IsJumpKeyPressed() override { return !IsMobile && Input::IsHeld(jumpKey); }
  Vec2 GetMovementInput() { return {GetHorizontalMovementInput(), GetVerticalMovementInput()}; }

 private:
  void OnStart() override;
  float KeyboardAxis(std::string_view axis) const;
};

}  // namespace kelvaro
