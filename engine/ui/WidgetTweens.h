// Tweens of widgets. Each starts from the widget's value at the moment it is made.
#pragma once

#include "engine/core/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

namespace kelvaro {

Tween Fade(CanvasGroup& group, float alpha, float seconds);
Tween Fade(Image& image, float alpha, float seconds);
Tween MoveAnchored(RectTransform& rect, Vec2 position, float seconds);
Tween MoveAnchoredX(RectTransform& rect, float x, float seconds);
Tween SlideTo(Slider& slider, float value, float seconds);

}  // namespace kelvaro
