// The people panel: how many customers there are, their mood, and the dirt against its threshold.
#pragma once

#include "engine/core/Tween.h"
#include "engine/graphics/Animator.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/Scripts/Events/GameEvents.h"

namespace kelvaro {

class OnClientInfoEvent_Frame : public Component {
 public:
  Handle<Label> PeopleQuantityText;
  Handle<Animator> PeopleQuantityAnimator;
  Handle<Slider> PositiveSlider;
  Handle<Slider> NegativeSlider;
  Handle<Slider> ThresholdSlider;
  Tween PositiveTween;
  Tween NegativeTween;
  Tween ThresholdTween;

  void OnClientInfo(OnClientInfoEvent event);

 private:
  void OnEnable() override;
  void OnDisable() override { EventRelay::Unbind(this); }
};

}  // namespace kelvaro
