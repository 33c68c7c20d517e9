// Callbacks that fall silent when their owner is destroyed, and lists of them.
#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/Handle.h"

namespace kelvaro {

/// A function to call later. Give it an owner whenever it refers to one: `{this, &Door::Open}`, `{this, [this] {}}`.
template <class... Args>
class Callback {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}

  template <std::invocable<Args...> Function>
  requires(!std::same_as<Function, Callback>) Callback(Function function) : _function(std::move(function)) {}

  template <class Owner, class Function>
  Callback(Owner* owner, Function function) : _owner(owner), _owned(true) {
    if constexpr (std::is_member_function_pointer_v<Function>) {
      _function = [owner, function](Args... args) { (owner->*function)(args...); };
    } else {
      _function = std::move(function);
    }
  }

  template <class Owner, class Function>
  Callback(Handle<Owner> owner, Function function) : Callback(owner.Get(), std::move(function)) {}

  explicit operator bool() const { return _function && (!_owned || _owner); }

  const Object* GetOwner() const { return _owner; }

  void operator()(Args... args) const {
    if (*this) _function(args...);
  }

 private:
  std::function<void(Args...)> _function;
  Handle<const Object> _owner;
  bool _owned = false;
};

using Action = Callback<>;

/// Listeners called in the order they were added. One may change the list, or destroy its holder, while it runs.
/// A call reaches only the listeners that were there when it began and are still there.
template <class... Args>
class EventList : public Object {
 public:
  void Add(Callback<Args...> listener) {
    std::erase_if(_listeners, [](const auto& known) { return !known->Listener; });
    _listeners.push_back(std::make_shared<Entry>(std::move(listener)));
  }

  template <class Owner, class Function>
  void Add(Owner owner, Function function) {
    Add(Callback<Args...>(owner, std::move(function)));
  }

  void Remove(const Object* owner) {
    std::erase_if(_listeners, [&](const auto& known) {
      if (known->Listener.GetOwner() != owner) return false;
      known->Removed = true;
      return true;
    });
  }

  void RemoveAll() {
    for (const auto& known : _listeners) known->Removed = true;
    _listeners.clear();
  }

  bool IsEmpty() const { return _listeners.empty(); }

  void Invoke(Args... args) const {
    // The copy keeps the entries alive should a listener destroy the list.
    for (const auto& entry : std::vector(_listeners)) {
      if (!entry->Removed) entry->Listener(args...);
    }
  }

 private:
  struct Entry {
    explicit Entry(Callback<Args...> listener) : Listener(std::move(listener)) {}

    Callback<Args...> Listener;
    bool Removed = false;
  };

  std::vector<std::shared_ptr<Entry>> _listeners;
};

}  // namespace kelvaro
