#include "engine/core/Scheduler.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace kelvaro {
namespace {

/// Routines started deeper than this wait for the outermost to pause, so a chain of steps cannot fill the stack.
constexpr int MaxDepth = 8;
/// A chain that never waits goes on in the next frame after this many steps.
constexpr int MaxStepsAtOnce = 10'000;
/// Frame times are summed floats: a wait of 1 s must end after exactly fifty frames of 0.02 s.
constexpr double Slack = 1e-5;

}  // namespace

void detail::Park(std::coroutine_handle<> waiter, Until until, float seconds) {
  Scheduler::Fiber& fiber = *World::Use<Scheduler>()._running;
  fiber.Parked = waiter;
  fiber.Until = until;
  fiber.Since = until == Until::PhysicsStep ? Time::StepCount() : Time::FrameCount();
  fiber.Due = (until == Until::RealTime ? Time::RealNow() : Time::Now()) + seconds - Slack;
}

void detail::ContinueWith(std::coroutine_handle<> next) {
  World::Use<Scheduler>()._running->Next = next;
}

void Scheduler::Start(Component& owner, Routine routine) {
  const std::coroutine_handle<> frame = routine.Frame();
  Fiber& fiber = *_fibers.emplace_back(new Fiber{.Root = std::move(routine),
                                                 .Owner = owner,
                                                 .Key = &owner,
                                                 .Serial = _started++,
                                                 .Epoch = owner._routineEpoch,
                                                 .Parked = frame,
                                                 .Since = Time::FrameCount()});
  File(fiber);
  if (_depth < MaxDepth) {
    Run(fiber);
  } else {
    _postponed.push_back(&fiber);
  }
}

void Scheduler::Delay(float seconds, Action call) {
  _delayed.push_back({std::move(call), Time::Now() + seconds - Slack});
}

void Scheduler::ResumePhysicsWaits() {
  ResumeDue(true);
}

void Scheduler::ResumeFrameWaits() {
  ResumeDue(false);
  RunDelayedCalls();
  EndStopped();
  ForgetFinished();
}

void Scheduler::EndRoutinesOf(std::span<const Component* const> owners) {
  std::vector<Fiber*> owned;
  for (const Component* owner : owners) {
    const auto filed = _byOwner.find(owner);
    if (filed == _byOwner.end()) continue;
    for (Fiber* fiber : filed->second) {
      if (fiber->Owner.Get() == owner) owned.push_back(fiber);
    }
  }
  std::ranges::sort(owned, {}, &Fiber::Serial);
  // Ending one runs destructors that may start or end others, so the list is taken first. Fibers are freed only
  // with the frame's waits, so the list stays good.
  for (Fiber* fiber : owned) {
    if (!fiber->Resuming) fiber->End();
  }
}

void Scheduler::EndStopped() {
  for (std::size_t i = 0; i < _fibers.size(); ++i) {
    Fiber& fiber = *_fibers[i];
    if (!fiber.Resuming && IsStopped(fiber)) fiber.End();
  }
}

void Scheduler::Fiber::End() {
  Parked = nullptr;
  Next = nullptr;
  [[maybe_unused]] const Routine ended = std::move(Root);
}

void Scheduler::File(Fiber& fiber) {
  std::vector<Fiber*>& filed = _byOwner[fiber.Key];
  fiber.Slot = filed.size();
  filed.push_back(&fiber);
}

void Scheduler::ForgetFinished() {
  std::erase_if(_fibers, [this](const auto& fiber) {
    if (fiber->Parked) return false;
    // The last of the owner's fibers takes the finished one's place.
    const auto filed = _byOwner.find(fiber->Key);
    std::vector<Fiber*>& owned = filed->second;
    owned[fiber->Slot] = owned.back();
    owned[fiber->Slot]->Slot = fiber->Slot;
    owned.pop_back();
    if (owned.empty()) _byOwner.erase(filed);
    return true;
  });
}

bool Scheduler::IsStopped(const Fiber& fiber) {
  const Component* owner = fiber.Owner;
  return !owner || owner->_routineEpoch != fiber.Epoch;
}

bool Scheduler::IsDue(const Fiber& fiber) {
  if (fiber.Until == detail::Until::PhysicsStep) return Time::StepCount() > fiber.Since;
  if (Time::FrameCount() == fiber.Since) return false;
  if (fiber.Until == detail::Until::Frame) return true;
  return (fiber.Until == detail::Until::RealTime ? Time::RealNow() : Time::Now()) >= fiber.Due;
}

void Scheduler::ResumeDue(bool physics) {
  const std::size_t count = _fibers.size();
  for (std::size_t i = 0; i < count; ++i) {
    Fiber& fiber = *_fibers[i];
    if (fiber.Parked && (fiber.Until == detail::Until::PhysicsStep) == physics && IsDue(fiber)) Run(fiber);
  }
}

void Scheduler::Run(Fiber& fiber) {
  Advance(fiber);
  if (_depth > 0) return;
  for (int steps = 0; steps < MaxStepsAtOnce && !_postponed.empty(); ++steps) {
    Fiber& next = *_postponed.front();
    _postponed.pop_front();
    Advance(next);
  }
  _postponed.clear();
}

void Scheduler::Advance(Fiber& fiber) {
  if (IsStopped(fiber)) return;
  Fiber* const outer = std::exchange(_running, &fiber);
  ++_depth;
  fiber.Next = std::exchange(fiber.Parked, nullptr);
  const Component& owner = *fiber.Owner;
  fiber.Resuming = true;
  Log::Guard([&] { return owner.Describe(); },
             [&] {
               while (fiber.Next) std::exchange(fiber.Next, nullptr).resume();
             });
  fiber.Resuming = false;
  // A routine that destroyed its own node, or whose node went while it ran, ends here, still within the frame.
  if (IsStopped(fiber)) fiber.End();
  --_depth;
  _running = outer;
}

void Scheduler::RunDelayedCalls() {
  std::vector<Action> due;
  std::erase_if(_delayed, [&](const DelayedCall& delayed) {
    if (delayed.Call && Time::Now() < delayed.Due) return false;
    due.push_back(delayed.Call);
    return true;
  });
  for (const Action& call : due) {
    const auto where = [&] {
      const auto* owner = dynamic_cast<const Component*>(call.GetOwner());
      return owner ? fmt::format("a delayed call of {}", owner->Describe()) : std::string("a delayed call");
    };
    Log::Guard(where, call);
  }
}

}  // namespace kelvaro
