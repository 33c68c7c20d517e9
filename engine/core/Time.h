// The world's clocks: scaled time, real time, physics steps and the wall clock.
#pragma once

#include <cstdint>

#include "engine/core/World.h"

namespace kelvaro {

class Time : public System {
 public:
  static constexpr float FixedDelta = 0.02f;

  /// This frame's length in scaled seconds.
  static float Delta() { return Get()._delta; }
  static float RealDelta() { return Get()._realDelta; }
  static double Now() { return Get()._now; }
  static double RealNow() { return Get()._realNow; }
  static std::uint64_t FrameCount() { return Get()._frames; }
  static std::uint64_t StepCount() { return Get()._steps; }
  /// How far the frame is past the last physics step, from 0 to 1: for drawing between steps.
  static float StepFraction();

  /// 0 pauses the game. A change holds from the next frame on.
  static void SetScale(float scale) { Get()._scale = scale; }
  static float Scale() { return Get()._scale; }

  static std::int64_t UnixSeconds() { return UnixMilliseconds() / 1000; }
  static std::int64_t UnixMilliseconds();

 private:
  friend class World;

  static Time& Get() { return World::Use<Time>(); }
  void Advance(float realSeconds);
  bool TakeStep();

  float _scale = 1;
  float _delta = 0;
  float _realDelta = 0;
  double _now = 0;
  double _realNow = 0;
  double _unstepped = 0;
  std::uint64_t _frames = 0;
  std::uint64_t _steps = 0;
};

}  // namespace kelvaro
