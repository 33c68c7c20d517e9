/*
 * Keeps one list of subscriptions per event class, sorted by phase, and calls them in turn when an
 * event is published. Unbinding or destroying a subscriber only leaves a null handle, which
 * delivery skips. The next bind to the same class clears such entries out.
 */
#include "engine/core/EventRelay.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Log.h"

namespace kelvaro {

// Nulls instead of erasing: a delivery under way shares these entries through its copy, so it
// skips the subscriber too.
void EventRelay::Unbind(const Object* subscriber) {
  for (const auto& [type, list] : World::Use<EventRelay>()._subscriptions) {
    for (const auto& subscription : list) {
      if (subscription->Subscriber == subscriber) subscription->Subscriber = nullptr;
    }
  }
}

void EventRelay::Subscribe(std::type_index type, Subscription subscription) {
  auto& list = _subscriptions[type];
  std::erase_if(list, [](const auto& known) { return !known->Subscriber; });
  // Stops at the first strictly higher phase: with 0, 0, 5 bound, another 0 lands just before the
  // 5.
  const auto later = std::ranges::find_if(list, [&](const auto& known) { return known->Phase > subscription.Phase; });
  list.insert(later, std::make_shared<Subscription>(std::move(subscription)));
}

void EventRelay::Deliver(std::type_index type, const RelayEvent& event) {
  // Handlers may bind and unbind, so this walks a copy.
  for (const auto& subscription : std::vector(_subscriptions[type])) {
    if (!subscription->Subscriber) continue;
    const auto where = [&] {
      const auto* listener = dynamic_cast<const Component*>(subscription->Subscriber.Get());
      const std::string name = Log::TypeName(type);
      return listener ? fmt::format("{} heard by {}", name, listener->Describe()) : name;
    };
    Log::Guard(where, [&] { subscription->Deliver(event); });
  }
}

}  // namespace kelvaro
