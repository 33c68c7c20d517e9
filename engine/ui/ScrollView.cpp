#include "engine/ui/ScrollView.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"

namespace kelvaro {

namespace {

/// Per second: how fast a fling dies away, and how fast the measured speed follows the finger.
constexpr float Friction = 3.5f;
constexpr float Tracking = 25;
constexpr float RestingSpeed = 8;
/// The strip along the right edge in which a finger moves the bar and not the content.
constexpr float BarReach = 22;

}  // namespace

float ScrollView::VerticalPosition() const {
  return _range > 0 ? 1 - Content->AnchoredPosition.y / _range : 1;
}

void ScrollView::SetVerticalPosition(float position) {
  if (const Canvas* canvas = GetNode().FindInParents<Canvas>(); canvas && position < 1) canvas->Arrange();
  _speed = 0;
  Content->AnchoredPosition.y = (1 - std::clamp(position, 0.0f, 1.0f)) * _range;
}

void ScrollView::ScrollBy(float units) {
  float& scrolled = Content->AnchoredPosition.y;
  scrolled = std::clamp(scrolled + units, 0.0f, _range);
}

void ScrollView::ArrangeParts(Vec2 size) {
  _range = std::max(0.0f, Content->Measure(size).y - size.y);
  ScrollBy(0);
}

void ScrollView::Press(Vec2 position) {
  _held = true;
  _speed = 0;
  _onBar = Area().FromScreen(position).x > Area().Size().x - BarReach;
}

void ScrollView::Drag(Vec2 from, Vec2 to) {
  const float rise = Area().FromScreen(to).y - Area().FromScreen(from).y;
  if (_onBar) return ScrollBy(-rise * (1 + _range / Area().Size().y));
  _draggedThisFrame += rise;
  ScrollBy(rise);
}

void ScrollView::Release() {
  if (_draggedThisFrame != 0) TrackFinger();
  _held = false;
}

void ScrollView::Update() {
  if (_held) return TrackFinger();
  if (std::abs(_speed) < RestingSpeed) return;
  ScrollBy(_speed * Time::RealDelta());
  _speed *= std::exp(-Friction * Time::RealDelta());
}

void ScrollView::TrackFinger() {
  const float seconds = Time::RealDelta();
  if (seconds > 0) _speed = glm::mix(_draggedThisFrame / seconds, _speed, std::exp(-Tracking * seconds));
  _draggedThisFrame = 0;
}

}  // namespace kelvaro
