/*
 * World::Frame calls Advance once, then TakeStep until it returns false, so fixed steps use up
 * scaled time and the remainder carries over.
 */
#include "engine/core/Time.h"

#include <algorithm>
#include <chrono>

namespace kelvaro {
namespace {

/// After a long stall the simulation drops time rather than fall further behind catching up.
constexpr int MaxStepsPerFrame = 10;
constexpr double Slack = 1e-6;

}  // namespace

float Time::StepFraction() {
  return std::clamp(static_cast<float>(Get()._unstepped) / FixedDelta, 0.0f, 1.0f);
}

std::int64_t Time::UnixMilliseconds() {
  using namespace std::chrono;
  if (const auto& clock = World::Options().WallClock) return static_cast<std::int64_t>(clock() * 1000);
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void Time::Advance(float realSeconds) {
  ++_frames;
  _realDelta = realSeconds;
  _delta = realSeconds * _scale;
  _realNow += _realDelta;
  _now += _delta;
  // Only stepping is capped: at scale 1, a 1 s frame moves _now by 1 s but leaves just ten steps
  // of 0.02 s to take.
  _unstepped = std::min(_unstepped + _delta, double{FixedDelta} * MaxStepsPerFrame);
}

bool Time::TakeStep() {
  // Slack admits a sum that rounding left a hair short. The remainder can then dip below zero,
  // which StepFraction clamps.
  if (_unstepped + Slack < FixedDelta) return false;
  _unstepped -= FixedDelta;
  ++_steps;
  return true;
}

}  // namespace kelvaro
