// The slider that counts a publicity campaign down, shown only while one runs.
#pragma once

#include "engine/core/Tween.h"
#include "engine/ui/Slider.h"
#include "game/Scripts/Events/GameEvents.h"

namespace kelvaro {

class OnAdvertisingTimeFarme : public Component {
 public:
  Handle<Node> _SliderFarme;
  Handle<Slider> _Slider;
  Tween _SliderTween;

  void OnAdvertisingTime(kelvaro::OnAdvertisingTime event);

 private:
  void OnStart() override;
  void OnDestroy() override { EventRelay::Unbind(this); }
};

}  // namespace kelvaro
