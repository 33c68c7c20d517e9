/*
 * Turns a finger's offset from where it landed into a push, and moves the base and knob to match.
 */
#include "engine/ui/FloatingJoystick.h"

#include <algorithm>

namespace kelvaro {

void FloatingJoystick::Press(Vec2 position) {
  _origin = Area().FromScreen(position);
  if (!Base) return;
  _restingPlace = Base->AnchoredPosition;
  Base->AnchoredPosition += _origin - Base->AnchoredFrame(Area().Size()).Center();
}

void FloatingJoystick::Drag(Vec2, Vec2 to) {
  const Vec2 push = (Area().FromScreen(to) - _origin) / Radius;
  // With a radius of 120, 60 units give 0.5, while 240 are cut back to 1.
  Push(push / std::max(1.0f, glm::length(push)));
}

void FloatingJoystick::Release() {
  Push(Vec2(0));
  if (Base) Base->AnchoredPosition = _restingPlace;
}

void FloatingJoystick::Push(Vec2 push) {
  _push = push;
  if (Knob) Knob->AnchoredPosition = push * Radius;
}

}  // namespace kelvaro
