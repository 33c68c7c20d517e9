// An area that reports how fast a finger is moving over it.
#pragma once

#include <cstdint>

#include "engine/ui/Control.h"

namespace kelvaro {

class TouchPad : public Control {
 public:
  /// The axis value of a finger that moves one reference unit a second.
  float Sensitivity = 0.006f;

  /// Right and up. They are rates: times the frame's length, they add up to the same swipe at any frame rate.
  float Horizontal() const { return Rate().x; }
  float Vertical() const { return Rate().y; }

 protected:
  void Drag(Vec2 from, Vec2 to) override;
  bool KeepsDrag() const override { return true; }

 private:
  Vec2 Rate() const;

  Vec2 _moved{0};
  std::uint64_t _movedInFrame = 0;
};

}  // namespace kelvaro
