// Routines: coroutines that a component runs across frames, and the four things they can wait for.
#pragma once

#include <coroutine>
#include <exception>
#include <optional>
#include <utility>

namespace kelvaro {

namespace detail {

enum class Until { Frame, PhysicsStep, ScaledTime, RealTime };

/// Parks the running routine.
void Park(std::coroutine_handle<> waiter, Until until, float seconds);
/// Tells the running routine which coroutine goes on next. Control passes through the scheduler, not the stack.
void ContinueWith(std::coroutine_handle<> next);

struct Wait {
  Until What;
  float Seconds = 0;

  bool await_ready() const { return false; }
  void await_suspend(std::coroutine_handle<> waiter) const { Park(waiter, What, Seconds); }
  void await_resume() const {}
};

struct PromiseBase {
  std::coroutine_handle<> Caller;

  struct BackToCaller : std::suspend_always {
    std::coroutine_handle<> Caller;
    void await_suspend(std::coroutine_handle<>) const noexcept { ContinueWith(Caller); }
  };

  std::suspend_always initial_suspend() const { return {}; }
  BackToCaller final_suspend() const noexcept { return {{}, Caller}; }
  void unhandled_exception() const { throw; }
};

template <class T>
struct Promise : PromiseBase {
  std::optional<T> Value;
  void return_value(T value) { Value = std::move(value); }
  T Take() { return std::move(*Value); }
};

template <>
struct Promise<void> : PromiseBase {
  void return_void() const {}
  void Take() const {}
};

}  // namespace detail

/// A stretch of a routine that ends with a `T`. It does nothing until it is awaited or, as a `Routine`, started.
/// Take parameters by value. Await into a named local, never inside a condition: GCC 12 miscompiles the latter.
template <class T>
class [[nodiscard]] Task {
 public:
  struct promise_type : detail::Promise<T> {
    Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
  };

  Task() = default;
  Task(Task&& other) noexcept : _frame(std::exchange(other._frame, nullptr)) {}
  Task& operator=(Task&& other) noexcept {
    std::swap(_frame, other._frame);
    return *this;
  }
  ~Task() {
    if (_frame) _frame.destroy();
  }

  std::coroutine_handle<> Frame() const { return _frame; }

  bool await_ready() const { return false; }
  void await_suspend(std::coroutine_handle<> caller) {
    _frame.promise().Caller = caller;
    detail::ContinueWith(_frame);
  }
  T await_resume() { return _frame.promise().Take(); }

 private:
  explicit Task(std::coroutine_handle<promise_type> frame) : _frame(frame) {}

  std::coroutine_handle<promise_type> _frame;
};

using Routine = Task<void>;

inline detail::Wait NextFrame() {
  return {detail::Until::Frame};
}

inline detail::Wait NextPhysicsStep() {
  return {detail::Until::PhysicsStep};
}

/// Scaled time: stands still while the game is paused. Always lasts at least until the next frame.
inline detail::Wait Seconds(float seconds) {
  return {detail::Until::ScaledTime, seconds};
}

inline detail::Wait RealSeconds(float seconds) {
  return {detail::Until::RealTime, seconds};
}

}  // namespace kelvaro
