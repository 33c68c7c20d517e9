/*
 * Turns a press along the bar into a value, and the value into anchors for the fill and knob.
 */
#include "engine/ui/Slider.h"

namespace kelvaro {

void Slider::SetValue(float value) {
  const float before = Value();
  _value = Clamped(value);
  // Both sides are clamped, so dragging on past an end announces nothing more.
  if (_value != before) OnValueChanged.Invoke(_value);
}

void Slider::ArrangeParts(Vec2) {
  // An empty range yields 0 and avoids dividing by zero.
  const float share = MaxValue > MinValue ? (Value() - MinValue) / (MaxValue - MinValue) : 0;
  if (Fill) Fill->AnchorMax.x = share;
  if (Knob) Knob->AnchorMin.x = Knob->AnchorMax.x = share;
}

void Slider::Press(Vec2 position) {
  SetValue(glm::mix(MinValue, MaxValue, Area().FromScreen(position).x / Area().Size().x));
}

}  // namespace kelvaro
