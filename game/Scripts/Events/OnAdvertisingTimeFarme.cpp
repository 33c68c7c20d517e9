/*
 * Shows the slider at each campaign time event and slides it to the seconds left, hiding it after
 * a slide to zero.
 */
#include "game/Scripts/Events/OnAdvertisingTimeFarme.h"

#include "engine/ui/WidgetTweens.h"

namespace kelvaro {
namespace {

constexpr float SlideTime = 1;

}  // namespace

void OnAdvertisingTimeFarme::OnStart() {
  EventRelay::Bind(this, &OnAdvertisingTimeFarme::OnAdvertisingTime);
  _SliderFarme->SetActive(false);
}

void OnAdvertisingTimeFarme::OnAdvertisingTime(kelvaro::OnAdvertisingTime event) {
  _SliderFarme->SetActive(true);
  // Ends the previous slide, so that two never move one slider.
  _SliderTween.Kill();
  _SliderTween = SlideTo(*_Slider, event.Event_AdvertisingTime, SlideTime);
  if (event.Event_AdvertisingTime == 0) _SliderTween.OnComplete({this, [this] { _SliderFarme->SetActive(false); }});
}

}  // namespace kelvaro
