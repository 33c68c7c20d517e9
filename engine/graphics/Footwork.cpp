/*
 * Drives the walk's loop by the ground covered, and blends the gaits on either side of the present
 * pace over a standing posture. `Resume` sets the state, `Advance` moves it on and `Apply` only
 * reads it.
 */
#include "engine/graphics/Footwork.h"

#include <algorithm>

namespace kelvaro {

namespace {

/// Per second.
constexpr float SpeedSmoothing = 12;
/// From this speed on nothing is left of standing.
constexpr float FullWalkSpeed = 0.8f;
/// A faster move is a teleport.
constexpr float FastestWalk = 20;

}  // namespace

void Footwork::Resume(Vec3 position, float speed) {
  _position = position;
  _wantedSpeed = _groundSpeed = speed;
  // Any phase will do, so long as a crowd does not march in step.
  _cycles = position.x + position.z;
}

void Footwork::Advance(Vec3 position, float speed, float seconds) {
  if (_gaits.empty() || seconds <= 0) return;
  float distance = glm::length(Flat(position - std::exchange(_position, position)));
  // In 0.1 seconds, 3 metres is over the limit of 2 and counts as standing still. The new position
  // is already stored, so the next step measures from there.
  if (distance > FastestWalk * seconds) distance = 0;

  // Two steps of 0.05 seconds close as much of the gap as one of 0.1, about 70%.
  const float catchUp = 1 - std::exp(-SpeedSmoothing * seconds);
  _wantedSpeed = glm::mix(_wantedSpeed, speed, catchUp);
  _groundSpeed = glm::mix(_groundSpeed, distance / seconds, catchUp);

  const GaitMix gaits = GaitsAtPace();
  _cycles += distance / glm::mix(gaits.Slower.Stride, gaits.Faster.Stride, gaits.Weight);
}

void Footwork::Apply(const Posture& rest, Posture& posture) const {
  constexpr float Unnoticeable = 0.01f;
  if (_gaits.empty() || Pace() < Unnoticeable) return;

  const GaitMix gaits = GaitsAtPace();
  Posture slower = posture;
  Posture faster = posture;
  gaits.Slower.Cycle.Apply(_cycles, rest, slower);
  if (gaits.Weight > 0) gaits.Faster.Cycle.Apply(_cycles, rest, faster);
  posture = Mix(posture, Mix(slower, faster, gaits.Weight), Pace() / FullWalkSpeed);
}

// Needs at least one gait, which both callers check. With gaits at 1 and 3, a pace of 2.5 weighs
// the faster by 0.75. Outside that range the nearest gait plays alone.
Footwork::GaitMix Footwork::GaitsAtPace() const {
  const auto faster = std::ranges::upper_bound(_gaits, Pace(), {}, &AnimatorController::Gait::Speed);
  if (faster == _gaits.begin()) return {*faster, *faster, 0};
  const auto& slower = *std::prev(faster);
  if (faster == _gaits.end()) return {slower, slower, 0};
  return {slower, *faster, (Pace() - slower.Speed) / (faster->Speed - slower.Speed)};
}

}  // namespace kelvaro
