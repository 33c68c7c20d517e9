/*
 * Asks for the current figures whenever it is enabled, and shows them in a text and three sliders,
 * animated only when the event brings new info.
 */
#include "game/Scripts/Events/OnClientInfoEvent_Frame.h"

#include "engine/ui/WidgetTweens.h"
#include "game/Scripts/TolvoCore.h"

namespace kelvaro {
namespace {

constexpr float SlideTime = 1;

}  // namespace

void OnClientInfoEvent_Frame::OnEnable() {
  EventRelay::Bind(this, &OnClientInfoEvent_Frame::OnClientInfo);
  // Bound first, so that an answer given during Publish is not missed.
  EventRelay::Publish(OnGetClientInfoEvent{}, this);
}

void OnClientInfoEvent_Frame::OnClientInfo(OnClientInfoEvent event) {
  const int people = event.Event_PeopleQuantity;
  // The text itself holds the last count; if it is no number, nothing counts as changed and no
  // trigger is set.
  const int shown = TolvoCore::ParseInt(PeopleQuantityText->Text).value_or(people);
  if (event.NewInfo && people != shown) PeopleQuantityAnimator->SetTrigger(people > shown ? "Add" : "Sub");
  PeopleQuantityText->Text = std::to_string(people);

  const auto show = [&](Slider& slider, Tween& tween, float value) {
    tween.Kill();
    if (event.NewInfo) {
      tween = SlideTo(slider, value, SlideTime);
    } else {
      slider.SetValue(value);
    }
  };
  show(*PositiveSlider, PositiveTween, event.Event_Positive);
  show(*NegativeSlider, NegativeTween, event.Event_Negative);
  show(*ThresholdSlider, ThresholdTween, event.Event_Negative_Threshold);
}

}  // namespace kelvaro
