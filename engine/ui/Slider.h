// A value along a bar: set by a finger or, when it is not interactable, a meter.
#pragma once

#include <algorithm>

#include "engine/ui/Control.h"

namespace kelvaro {

class Slider : public Control {
 public:
  float MinValue = 0;
  float MaxValue = 1;
  EventList<float> OnValueChanged;
  /// The right anchor of the one and both anchors of the other follow the value.
  Handle<RectTransform> Fill;
  Handle<RectTransform> Knob;

  float Value() const { return Clamped(_value); }
  /// Kept within the range. A change is announced, whoever makes it.
  void SetValue(float value);
  void ArrangeParts(Vec2 size) override;

 protected:
  void Press(Vec2 position) override;
  void Drag(Vec2, Vec2 to) override { Press(to); }
  bool KeepsDrag() const override { return true; }

 private:
  float Clamped(float value) const { return std::max(MinValue, std::min(value, MaxValue)); }

  float _value = 0;
};

}  // namespace kelvaro
