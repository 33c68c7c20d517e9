// Runs the routines and delayed calls of every component.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/World.h"

namespace kelvaro {

class Scheduler : public System {
 public:
  void Start(Component& owner, Routine routine);
  void Delay(float seconds, Action call);

  void ResumePhysicsWaits();
  void ResumeFrameWaits();
  /// Ends the routines of components whose memory is about to go, so that no frame of theirs outlives them. A
  /// routine that is running ends when it next waits. Costs what those components own, not all that runs.
  void EndRoutinesOf(std::span<const Component* const> owners);
  std::size_t RoutineCount() const { return _fibers.size(); }

 private:
  friend void detail::Park(std::coroutine_handle<>, detail::Until, float);
  friend void detail::ContinueWith(std::coroutine_handle<>);

  struct Fiber {
    Routine Root;
    Handle<Component> Owner;
    /// Where the fiber is filed in `_byOwner`: the owner's address, which outlives the handle's reading, and the
    /// place among that owner's fibers.
    const Component* Key = nullptr;
    std::size_t Slot = 0;
    /// The order of starting, in which routines that end together end.
    std::uint64_t Serial = 0;
    std::uint32_t Epoch = 0;
    std::coroutine_handle<> Next;
    std::coroutine_handle<> Parked;
    detail::Until Until = detail::Until::Frame;
    /// The frame or physics step in which the wait began.
    std::uint64_t Since = 0;
    double Due = 0;
    /// Being resumed, somewhere down the stack: its frame cannot go until that returns.
    bool Resuming = false;

    /// Destroys the coroutine frames and with them the routine's locals.
    void End();
  };

  struct DelayedCall {
    Action Call;
    double Due;
  };

  static bool IsStopped(const Fiber& fiber);
  static bool IsDue(const Fiber& fiber);
  void ResumeDue(bool physics);
  void Run(Fiber& fiber);
  void Advance(Fiber& fiber);
  void RunDelayedCalls();
  void EndStopped();
  void File(Fiber& fiber);
  void ForgetFinished();

  std::vector<std::unique_ptr<Fiber>> _fibers;
  /// The same fibers by owner. A component's memory may be reused while a fiber of its is still filed, so a fiber
  /// found here belongs to the owner only if its handle still reads as that owner.
  std::unordered_map<const Component*, std::vector<Fiber*>> _byOwner;
  std::uint64_t _started = 0;
  std::deque<Fiber*> _postponed;
  std::vector<DelayedCall> _delayed;
  Fiber* _running = nullptr;
  int _depth = 0;
};

}  // namespace kelvaro
