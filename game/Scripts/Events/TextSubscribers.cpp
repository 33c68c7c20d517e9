/*
 * Keeps two labels in step with the gold and the clock. Each component binds its handler before
 * publishing its request, so that an answer given during the request already finds a listener.
 */
#include "game/Scripts/Events/TextSubscribers.h"

#include <fmt/format.h>

namespace kelvaro {

void OnGoldChangeSubscriber_Text::OnEnable() {
  EventRelay::Bind(this, &OnGoldChangeSubscriber_Text::OnGoldChange);
  EventRelay::Publish(OnGoldGetEvent{}, this);
}

void OnGoldChangeSubscriber_Text::OnGoldChange(OnGoldChangeEvent event) {
  _text->Text = std::to_string(event.Event_Gold);
}

void OnTimeChangeSubscriber_Text::OnEnable() {
  EventRelay::Bind(this, &OnTimeChangeSubscriber_Text::OnTimeChange);
  EventRelay::Publish(OnTimeGetEvent{}, this);
}

void OnTimeChangeSubscriber_Text::OnTimeChange(OnTimeChangeEvent event) {
  _text->Text = fmt::format("{:02}:{:02}", event.Event_Hour, event.Event_Minute);
}

}  // namespace kelvaro
