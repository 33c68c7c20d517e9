/*
 * Runs a component's lifecycle and passes its node and timing requests on to `Node` and
 * `Scheduler`. `Node` calls `Create` and then `SyncRunning` when its activity changes, while
 * `SetEnabled` needs only the second. Both reach the overridable callbacks through `Call`, so one
 * that throws a standard exception is logged and the caller goes on.
 */
#include "engine/core/Component.h"

#include <fmt/format.h>

#include <typeinfo>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Scheduler.h"

namespace kelvaro {

Vec3 Component::Position() const {
  return _node->Position();
}

void Component::SetActive(bool active) {
  _node->SetActive(active);
}

bool Component::ActiveSelf() const {
  return _node->ActiveSelf();
}

void Component::DestroyNode() {
  _node->Destroy();
}

void Component::SetEnabled(bool enabled) {
  _enabled = enabled;
  SyncRunning();
}

void Component::Start(Routine routine) {
  if (_node->ActiveInHierarchy()) World::Use<Scheduler>().Start(*this, std::move(routine));
}

// True means the name was found, even if the node is inactive and the routine is dropped.
bool Component::Start(std::string_view name) {
  const auto step = Names()._steps.find(name);
  if (step == Names()._steps.end()) {
    Log::Warning("{} has no routine named \"{}\"", _node->Name, name);
    return false;
  }
  Start(step->second(*this));
  return true;
}

bool Component::Invoke(std::string_view name, float seconds) {
  const auto call = Names()._calls.find(name);
  if (call == Names()._calls.end()) {
    Log::Warning("{} has no method named \"{}\"", _node->Name, name);
    return false;
  }
  World::Use<Scheduler>().Delay(seconds, {this, [this, call] { call->second(*this); }});
  return true;
}

const NameTable& Component::Names() const {
  static const NameTable None;
  return None;
}

// The nearest node with something to tell wins, beginning with this component's own.
std::string Component::Describe() const {
  std::string line = fmt::format("{} on {}", Log::TypeName(typeid(*this)), _node->Path());
  for (const Node* node = _node; node; node = node->Parent()) {
    for (const auto& component : node->_components) {
      if (std::string doing = component->Doing(); !doing.empty()) return fmt::format("{} ({})", line, doing);
    }
  }
  return line;
}

void Component::Create() {
  if (_created || !_node->ActiveInHierarchy()) return;
  // Set before the callback, so an activity change inside `OnCreate` cannot run it a second time.
  _created = true;
  Call(&Component::OnCreate);
}

void Component::SyncRunning() {
  const bool run = _created && _enabled && _node->ActiveInHierarchy();
  if (run == _running) return;
  // Stored before the callback, so an `OnEnable` that disables this component gets its `OnDisable`
  // at once and leaves `_running` false.
  _running = run;
  if (run && !_started) World::Current()._unstarted.emplace_back(this);
  Call(run ? &Component::OnEnable : &Component::OnDisable);
}

void Component::Call(void (Component::*callback)()) {
  Log::Guard([this] { return Describe(); }, [&] { (this->*callback)(); });
}

}  // namespace kelvaro
