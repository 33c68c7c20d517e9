// Keeps a walk in step with the ground that passes under it, so that planted feet do not slide.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/graphics/AnimatorController.h"

namespace kelvaro {

class Footwork {
 public:
  explicit Footwork(const std::vector<AnimatorController::Gait>& gaits) : _gaits(gaits) {}

  /// Takes up a walk of which nothing was seen.
  void Resume(Vec3 position, float speed);
  void Advance(Vec3 position, float speed, float seconds);
  /// Blends the walk over a standing posture.
  void Apply(const Posture& rest, Posture& posture) const;

 private:
  struct GaitMix {
    const AnimatorController::Gait& Slower;
    const AnimatorController::Gait& Faster;
    float Weight;
  };

  /// The lower of the two: one who is held up in a crowd, or carried along, stands.
  float Pace() const { return std::min(_wantedSpeed, _groundSpeed); }
  GaitMix GaitsAtPace() const;

  const std::vector<AnimatorController::Gait>& _gaits;
  Vec3 _position{0};
  float _wantedSpeed = 0;
  float _groundSpeed = 0;
  double _cycles = 0;
};

}  // namespace kelvaro
