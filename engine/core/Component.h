// The base of everything that gives a node behaviour or data.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Callback.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace kelvaro {

class Component;
class Node;

/// The methods of a class that may be called, and the routines that may be started, by name.
class NameTable {
 public:
  template <class T>
  NameTable& Call(std::string name, void (T::*method)()) {
    _calls[std::move(name)] = [method](Component& self) { (static_cast<T&>(self).*method)(); };
    return *this;
  }

  template <class T>
  NameTable& Step(std::string name, Routine (T::*method)()) {
    _steps[std::move(name)] = [method](Component& self) { return (static_cast<T&>(self).*method)(); };
    return *this;
  }

  bool HasCall(std::string_view name) const { return _calls.contains(name); }
  bool HasStep(std::string_view name) const { return _steps.contains(name); }

 private:
  friend class Component;

  std::map<std::string, std::function<void(Component&)>, std::less<>> _calls;
  std::map<std::string, std::function<Routine(Component&)>, std::less<>> _steps;
};

class Component : public Object {
 public:
  Node& GetNode() const { return *_node; }

  // Shorthands for the node's own operations.
  Vec3 Position() const;
  void SetActive(bool active);
  bool ActiveSelf() const;
  void DestroyNode();

  /// A disabled component gets no frames or physics steps. Its routines go on.
  void SetEnabled(bool enabled);
  bool IsEnabled() const { return _enabled; }
  /// Enabled, on a node that is active in the scene.
  bool IsRunning() const { return _running; }

  /// Runs `routine` up to its first wait. It ends when the node is deactivated, and never starts on an inactive one.
  void Start(Routine routine);
  /// Starts the routine that `Names` lists as `name`. An unknown name is logged and gives false.
  bool Start(std::string_view name);
  void StopRoutines() { ++_routineEpoch; }

  /// Calls the method that `Names` lists as `name` after `seconds` of scaled time, unless this is destroyed first.
  /// An unknown name is logged and gives false.
  bool Invoke(std::string_view name, float seconds);

  virtual const NameTable& Names() const;

  /// For fault lines: the class, the node's path and what the node, or one above it, is doing.
  std::string Describe() const;

 protected:
  /// Once, when the node is first active. The whole template is wired, and all of it is created before any is enabled.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  /// Once, before the first frame or physics step.
  virtual void OnStart() {}
  virtual void OnDisable() {}
  /// Only if `OnCreate` ran. Handles to this are still good here.
  virtual void OnDestroy() {}
  /// The node's world transform changed. Not called again until the transform has been read; only take note here.
  virtual void OnMoved() {}
  /// What the node is in the middle of, in a few words, when a fault line should tell it. Mostly nothing.
  virtual std::string Doing() const { return {}; }

 private:
  friend class Node;
  friend class Scheduler;
  friend class World;

  // A class that does not override these drops out of the frame loop after one call.
  virtual void Update() { _wantsUpdate = false; }
  virtual void FixedUpdate() { _wantsFixedUpdate = false; }

  void Create();
  void SyncRunning();
  void Call(void (Component::*callback)());

  Node* _node = nullptr;
  std::uint32_t _routineEpoch = 0;
  std::uint16_t _kind = 0;
  bool _enabled = true;
  bool _created = false;
  bool _running = false;
  bool _started = false;
  bool _wantsUpdate = true;
  bool _wantsFixedUpdate = true;
};

}  // namespace kelvaro
