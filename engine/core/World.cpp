/*
 * Drives everything from Frame, in a fixed order: clocks, physics steps, updates, routines,
 * tweens, posted work, then freeing and scene changes. Systems are kept twice, in order of
 * installation for walking and by index for lookup. Components wait in a list until
 * StartComponents starts them, which also enters them in the update and step lists. Calls into
 * systems and posted work go through Log::Guard.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Scenes.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"
#include "engine/core/Tween.h"

namespace kelvaro {

void MainThreadQueue::Post(std::function<void()> work) {
  const std::scoped_lock lock(_lock);
  _posted.push_back(std::move(work));
}

void MainThreadQueue::RunPosted() {
  std::vector<std::function<void()>> posted;
  {
    const std::scoped_lock lock(_lock);
    // Taken out under the lock but run without it, so work may post more without blocking itself.
    // What it posts runs at the next call.
    posted.swap(_posted);
  }
  for (const auto& work : posted) Log::Guard("completion", work);
}

World::World(WorldOptions options) : _options(std::move(options)) {
  if (_current) throw std::logic_error("there is already a world");
  _current = this;
  _root._activeInHierarchy = true;
}

World::~World() {
  _root.DestroyChildren();
  _destroyed.clear();
  // Systems go newest first. Each is off the list and its index reads null before its destructor
  // runs, while _current stays set until all are gone.
  while (!_systems.empty()) {
    const std::unique_ptr<System> last = std::move(_systems.back());
    _systems.pop_back();
    std::ranges::replace(_systemAt, last.get(), nullptr);
  }
  _current = nullptr;
}

void World::Frame(float realSeconds) {
  Time& time = Use<Time>();
  time.Advance(realSeconds);
  StartComponents();
  EachSystem(&System::BeginFrame);
  while (time.TakeStep()) PhysicsStep();

  StartComponents();
  EachComponent(_updating, &Component::Update, &Component::_wantsUpdate);
  Use<Scheduler>().ResumeFrameWaits();
  Use<Tweens>().Advance();
  _mainThread->RunPosted();

  _destroyed.clear();
  Use<Scenes>().FinishPendingLoad();
  // Starts what the new scene brought in, so its components have had OnStart before the next
  // frame's steps.
  StartComponents();
  EachSystem(&System::EndFrame);
}

void World::PhysicsStep() {
  StartComponents();
  EachComponent(_stepping, &Component::FixedUpdate, &Component::_wantsFixedUpdate);
  EachSystem(&System::Step);
  Use<Scheduler>().ResumePhysicsWaits();
}

std::size_t World::NewSystemIndex() {
  static std::size_t next = 0;
  return next++;
}

void World::Install(std::size_t index, std::unique_ptr<System> system) {
  // Indexes are handed out once per process, not per world, so this world may leave null gaps for
  // systems it has not installed.
  if (index >= _systemAt.size()) _systemAt.resize(index + 1);
  _systemAt[index] = _systems.emplace_back(std::move(system)).get();
}

// Callbacks add to the lists below while they are walked, hence the indexes.

void World::EachSystem(void (System::*phase)()) {
  for (std::size_t i = 0; i < _systems.size(); ++i) {
    System& system = *_systems[i];
    Log::Guard([&] { return Log::TypeName(typeid(system)); }, [&] { (system.*phase)(); });
  }
}

void World::StartComponents() {
  // The size is read anew each time, so components added by an OnStart are started in this same
  // pass.
  for (std::size_t i = 0; i < _unstarted.size(); ++i) {
    Component* component = _unstarted[i];
    if (!component || !component->_running || component->_started) continue;
    // Set before OnStart, so a component listed twice is entered and started once.
    component->_started = true;
    _updating.emplace_back(component);
    _stepping.emplace_back(component);
    component->Call(&Component::OnStart);
  }
  _unstarted.clear();
}

void World::EachComponent(std::vector<Handle<Component>>& list, void (Component::*callback)(),
                          bool Component::*wanted) {
  std::size_t kept = 0;
  for (std::size_t i = 0; i < list.size(); ++i) {
    Component* component = list[i];
    if (!component) continue;
    if (component->_running) component->Call(callback);
    // Closes gaps in place: kept never passes i, so no unread entry is overwritten. The flag is
    // read after the callback, and a component that is not running keeps its place. From [A, gone,
    // B] with A no longer wanting calls, B moves to slot 0.
    if (component->*wanted) list[kept++] = list[i];
  }
  list.resize(kept);
}

}  // namespace kelvaro
