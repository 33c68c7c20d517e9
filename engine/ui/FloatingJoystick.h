// A thumb stick that appears wherever its rectangle is touched.
#pragma once

#include "engine/ui/Control.h"

namespace kelvaro {

class FloatingJoystick : public Control {
 public:
  /// A child that goes to the finger and comes back, and the knob on that child.
  Handle<RectTransform> Base;
  Handle<RectTransform> Knob;
  /// How far the finger goes for a full push, in reference units.
  float Radius = 120;

  /// Right and up; together never longer than 1.
  float Horizontal() const { return _push.x; }
  float Vertical() const { return _push.y; }

 protected:
  void OnDisable() override { Push(Vec2(0)); }
  void Press(Vec2 position) override;
  void Drag(Vec2 from, Vec2 to) override;
  void Release() override;
  bool KeepsDrag() const override { return true; }

 private:
  void Push(Vec2 push);

  Vec2 _origin{0};
  Vec2 _push{0};
  Vec2 _restingPlace{0};
};

}  // namespace kelvaro
