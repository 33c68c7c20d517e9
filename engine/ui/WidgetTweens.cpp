/*
 * Each tween starts from the widget's present value and writes every step back into the widget,
 * which is also passed as its owner.
 */
#include "engine/ui/WidgetTweens.h"

namespace kelvaro {

namespace {

template <class T>
Tween TweenField(const Component& owner, T& field, T to, float seconds) {
  // The setter keeps a reference into the widget, so it must not run after the widget is gone.
  return Tweens::Value(owner, field, to, seconds, [&field](T value) { field = value; });
}

}  // namespace

Tween Fade(CanvasGroup& group, float alpha, float seconds) {
  return TweenField(group, group.Alpha, alpha, seconds);
}

Tween Fade(Image& image, float alpha, float seconds) {
  return TweenField(image, image.Tint.a, alpha, seconds);
}

Tween MoveAnchored(RectTransform& rect, Vec2 position, float seconds) {
  return TweenField(rect, rect.AnchoredPosition, position, seconds);
}

Tween MoveAnchoredX(RectTransform& rect, float x, float seconds) {
  return TweenField(rect, rect.AnchoredPosition.x, x, seconds);
}

Tween SlideTo(Slider& slider, float value, float seconds) {
  return Tweens::Value(slider, slider.Value(), value, seconds, [&slider](float now) { slider.SetValue(now); });
}

}  // namespace kelvaro
