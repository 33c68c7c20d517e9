// Synchronous publish and subscribe on the main thread, by exact event class.
#pragma once

#include <functional>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/World.h"

namespace kelvaro {

struct RelayEvent {
  Handle<const Object> Emitter;
};

class EventRelay : public System {
 public:
  /// Lower phases hear an event first; within a phase, subscribers hear it in the order they bound.
  /// Each gets a copy of its own, and one that throws is logged without stopping the others.
  template <class Subscriber, std::derived_from<RelayEvent> Event>
  static void Bind(Subscriber* subscriber, void (Subscriber::*handler)(Event), int phase = 0) {
    const auto deliver = [=](const RelayEvent& event) { (subscriber->*handler)(static_cast<const Event&>(event)); };
    World::Use<EventRelay>().Subscribe(typeid(Event), {subscriber, deliver, phase});
  }

  static void Unbind(const Object* subscriber);

  template <std::derived_from<RelayEvent> Event>
  static void Publish(Event event, const Object* emitter) {
    event.Emitter = emitter;
    World::Use<EventRelay>().Deliver(typeid(Event), event);
  }

 private:
  struct Subscription {
    Handle<const Object> Subscriber;
    std::function<void(const RelayEvent&)> Deliver;
    int Phase;
  };

  void Subscribe(std::type_index type, Subscription subscription);
  void Deliver(std::type_index type, const RelayEvent& event);

  std::unordered_map<std::type_index, std::vector<std::shared_ptr<Subscription>>> _subscriptions;
};

}  // namespace kelvaro
