/*
 * Moves values over time by calling a function with eased progress once a frame. Tweens owns the
 * states, while the Tween given to callers holds only a handle, through which it sets options or
 * stops the state. World::Frame calls Advance after the routines have run; it plays each live
 * tween and then sweeps out those that were retired or lost their target. Retiring only marks a
 * state, so it can be done from within a tween's own callbacks.
 */
#include "engine/core/Tween.h"

#include <algorithm>
#include <numbers>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace kelvaro {

struct detail::TweenState : Object {
  using Object::Retire;

  Handle<const Object> Target;
  float Duration = 0;
  std::function<void(float)> Apply;
  Action Done;
  Ease Curve = Ease::OutQuad;
  float Elapsed = 0;
  bool Playing = true;
  bool RealTime = false;
  bool Loops = false;
  bool Kept = false;
};

namespace {

using detail::TweenState;

constexpr float Pi = std::numbers::pi_v<float>;
// Elapsed is a sum of float frame times and may end a hair below Duration; without this the tween
// would last a frame longer.
constexpr float Slack = 1e-5f;

float Eased(Ease ease, float t) {
  constexpr float Overshoot = 1.7f;
  const float left = 1 - t;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return 1 - left * left;
    case Ease::InOutSine:
      return (1 - std::cos(Pi * t)) / 2;
    case Ease::OutBack:
      // Runs past 1 and comes back: at t = 0.5, left is 0.5 and the result is 1 - 0.25 * (1.35 -
      // 1.7) = 1.0875. At t = 0 the bracket is 1, so it still starts on 0.
      return 1 - left * left * ((Overshoot + 1) * left - Overshoot);
  }
  return t;
}

void Play(TweenState& tween) {
  tween.Elapsed += tween.RealTime ? Time::RealDelta() : Time::Delta();
  // A loop of no length would divide by zero here, so it falls through and completes like any
  // other tween.
  if (tween.Loops && tween.Duration > 0) {
    tween.Elapsed = std::fmod(tween.Elapsed, 2 * tween.Duration);
    // One cycle is there and back, twice the duration. With a duration of 2 and 3 elapsed,
    // progress is 1 - |1 - 1.5| = 0.5, on the way back.
    return tween.Apply(Eased(tween.Curve, 1 - std::abs(1 - tween.Elapsed / tween.Duration)));
  }
  if (tween.Elapsed + Slack < tween.Duration) return tween.Apply(Eased(tween.Curve, tween.Elapsed / tween.Duration));

  // The state is settled before the callbacks, so a Restart of a kept tween from Done holds. A
  // retired one stays in the list until Advance sweeps, so its functions can still be called here.
  tween.Playing = false;
  if (!tween.Kept) tween.Retire();
  // The end value is given as a plain 1, past the curve, so that Value can compare with 1 and set
  // its target exactly.
  tween.Apply(1);
  tween.Done();
}

std::string Describe(const TweenState& tween) {
  if (const auto* node = dynamic_cast<const Node*>(tween.Target.Get())) return "a tween of " + node->Path();
  if (const auto* component = dynamic_cast<const Component*>(tween.Target.Get()))
    return "a tween of " + component->Describe();
  return "a tween";
}

}  // namespace

template <class Change>
Tween Tween::With(Change change) const {
  if (_state) change(*_state);
  return *this;
}

Tween Tween::SetEase(Ease ease) const {
  return With([&](TweenState& tween) { tween.Curve = ease; });
}

Tween Tween::OnComplete(Action done) const {
  return With([&](TweenState& tween) { tween.Done = std::move(done); });
}

Tween Tween::InRealTime() const {
  return With([](TweenState& tween) { tween.RealTime = true; });
}

Tween Tween::Loop() const {
  return With([](TweenState& tween) { tween.Loops = true; });
}

Tween Tween::Keep() const {
  return With([](TweenState& tween) { tween.Kept = true; });
}

void Tween::Restart() const {
  // The target is checked too, because Apply may hold a bare reference to it and is called right
  // here, not in the next frame.
  if (!_state || !_state->Target) return;
  _state->Elapsed = 0;
  _state->Playing = true;
  _state->Apply(0);
}

void Tween::Pause() const {
  if (_state) _state->Playing = false;
}

void Tween::Kill() const {
  if (_state) _state->Retire();
}

bool Tween::IsPlaying() const {
  return _state && _state->Playing && _state->Target;
}

// Defined here, where TweenState is complete, as destroying the list of unique_ptr requires.
Tweens::Tweens() = default;
Tweens::~Tweens() = default;

Tween Tweens::Run(const Object& target, float seconds, std::function<void(float)> apply) {
  TweenState& state = *World::Use<Tweens>()._tweens.emplace_back(std::make_unique<TweenState>());
  state.Target = target;
  state.Duration = seconds;
  state.Apply = std::move(apply);
  Tween tween;
  tween._state = state;
  return tween;
}

Tween Tweens::Move(Node& node, Vec3 position, float seconds) {
  // The node is captured by reference and is also the tween's target. Apply runs only while that
  // target is alive, so a new setter must keep the two the same.
  return Value(node, node.Position(), position, seconds, [&node](Vec3 now) { node.SetPosition(now); });
}

Tween Tweens::LocalMove(Node& node, Vec3 localPosition, float seconds) {
  return Value(node, node.LocalPosition(), localPosition, seconds, [&node](Vec3 now) { node.SetLocalPosition(now); });
}

Tween Tweens::Scale(Node& node, float scale, float seconds) {
  return Value(node, node.LocalScale(), Vec3(scale), seconds, [&node](Vec3 now) { node.SetLocalScale(now); });
}

Tween Tweens::Rotate(Node& node, Quat rotation, float seconds) {
  return Run(node, seconds,
             [&node, from = node.Rotation(), rotation](float t) { node.SetRotation(glm::slerp(from, rotation, t)); });
}

Tween Tweens::PunchScale(Node& node, Vec3 amount, float seconds, int vibrato, float elasticity) {
  // At 10 swings a second, 0.5 s gives 5. At least 2 are made, so that there is a swing back as
  // well as the one out.
  const int swings = std::max(2, static_cast<int>(static_cast<float>(vibrato) * seconds));
  const auto swell = [=, &node, rest = node.LocalScale()](float t) {
    node.SetLocalScale(rest + amount * PunchSwing(t, swings, elasticity));
  };
  // PunchSwing shapes the motion itself; the default OutQuad would bend its timing.
  return Run(node, seconds, swell).SetEase(Ease::Linear);
}

Tween Tweens::Jump(Node& node, Vec3 localPosition, float height, int jumps, float seconds) {
  const auto hop = [=, &node, from = node.LocalPosition()](float t) {
    node.SetLocalPosition(glm::mix(from, localPosition, t) + WorldUp * (height * JumpArc(t, jumps)));
  };
  return Run(node, seconds, hop).SetEase(Ease::Linear);
}

void Tweens::KillAll(const Object& target) {
  for (const auto& tween : World::Use<Tweens>()._tweens) {
    if (tween->Target == &target) tween->Retire();
  }
}

std::size_t Tweens::Count() {
  return World::Use<Tweens>()._tweens.size();
}

void Tweens::Advance() {
  // Completions start new tweens; those first move in the next frame.
  const std::size_t count = _tweens.size();
  for (std::size_t i = 0; i < count; ++i) {
    // The state lives on the heap, so this reference holds even when a completion adds a tween and
    // the vector moves its pointers.
    TweenState& tween = *_tweens[i];
    if (!tween.IsDestroyed() && tween.Playing && tween.Target)
      Log::Guard([&] { return Describe(tween); }, [&] { Play(tween); });
  }
  std::erase_if(_tweens, [](const auto& tween) { return tween->IsDestroyed() || !tween->Target; });
}

float JumpArc(float t, int jumps) {
  // With 2 jumps, t = 0.25 gives phase 0.5 and the full lift of 1. At t = 1 the phase wraps to 0,
  // so the last jump lands.
  const float phase = glm::fract(t * static_cast<float>(jumps));
  return 4 * phase * (1 - phase);
}

float PunchSwing(float t, int swings, float elasticity) {
  // The first crest, at full strength; from there the limit falls evenly to 0 at t = 1. With 5
  // swings the crest is at 0.1, and at t = 0.3 the swing is -0.7 / 0.9, about -0.78, before
  // elasticity scales the negative side.
  const float peak = 0.5f / static_cast<float>(swings);
  const float swing = std::sin(Pi * t * static_cast<float>(swings)) * std::min(1.0f, (1 - t) / (1 - peak));
  return swing < 0 ? swing * elasticity : swing;
}

}  // namespace kelvaro
