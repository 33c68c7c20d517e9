/*
 * Sums the drags of one frame and divides by its real length; a frame without drags reads zero.
 */
#include "engine/ui/TouchPad.h"

#include "engine/core/Time.h"

namespace kelvaro {

void TouchPad::Drag(Vec2 from, Vec2 to) {
  if (_movedInFrame != Time::FrameCount()) _moved = Vec2(0);
  _movedInFrame = Time::FrameCount();
  _moved += Area().FromScreen(to) - Area().FromScreen(from);
}

Vec2 TouchPad::Rate() const {
  if (_movedInFrame != Time::FrameCount() || Time::RealDelta() <= 0) return Vec2(0);
  return _moved * Sensitivity / Time::RealDelta();
}

}  // namespace kelvaro
