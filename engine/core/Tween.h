// Tweens: values that change over a duration. One ends by itself when its target is destroyed.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/World.h"

namespace kelvaro {

enum class Ease { Linear, InQuad, OutQuad, InOutSine, OutBack };

namespace detail {
struct TweenState;
}

/// A weak reference to a tween. Every operation does nothing once the tween has ended.
class Tween {
 public:
  Tween() = default;

  /// The default is `OutQuad`.
  Tween SetEase(Ease ease) const;
  Tween OnComplete(Action done) const;
  /// Runs on while the game is paused.
  Tween InRealTime() const;
  /// Goes back and forth until it is killed.
  Tween Loop() const;
  /// Outlasts its completion, so that it can be restarted.
  Tween Keep() const;

  void Restart() const;
  void Pause() const;
  /// Stops where it is, without completing.
  void Kill() const;
  bool IsPlaying() const;

 private:
  friend class Tweens;

  template <class Change>
  Tween With(Change change) const;

  Handle<detail::TweenState> _state;
};

/// Each tween starts from its target's value at the moment it is made. Of two on one value, the later wins.
class Tweens : public System {
 public:
  Tweens();
  ~Tweens() override;

  /// Calls `apply` every frame with the eased progress, from 0 to exactly 1.
  static Tween Run(const Object& target, float seconds, std::function<void(float)> apply);

  template <class T, class Set>
  static Tween Value(const Object& target, T from, T to, float seconds, Set set) {
    return Run(target, seconds, [=](float t) { set(t == 1 ? to : from + (to - from) * t); });
  }

  static Tween Move(Node& node, Vec3 position, float seconds);
  static Tween LocalMove(Node& node, Vec3 localPosition, float seconds);
  static Tween Scale(Node& node, float scale, float seconds);
  static Tween Rotate(Node& node, Quat rotation, float seconds);
  /// Swells by `amount` and wobbles back to the scale it had.
  static Tween PunchScale(Node& node, Vec3 amount, float seconds, int vibrato = 10, float elasticity = 1);
  /// Moves to a local position in `jumps` arcs of `height`.
  static Tween Jump(Node& node, Vec3 localPosition, float height, int jumps, float seconds);

  static void KillAll(const Object& target);
  static std::size_t Count();

 private:
  friend class World;

  void Advance();

  std::vector<std::unique_ptr<detail::TweenState>> _tweens;
};

/// The lift of a jump at progress `t`, from 0 to 1 and back once per jump.
float JumpArc(float t, int jumps);
/// The swing of a punch at progress `t`: out to 1, then ever less to either side, ending on 0.
float PunchSwing(float t, int swings, float elasticity);

}  // namespace kelvaro
