// Runs an escalator's lane: its flight of steps slides on by one step and jumps back, which looks endless.
#pragma once

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "game/Scripts/Shop/Escalator.h"

namespace kelvaro {

class MovingSteps : public Component {
 public:
  /// The steps stand still while it is closed.
  Handle<Escalator> Owner;
  /// From one step to the next one up.
  Vec3 Step{0};
  /// Negative runs downwards.
  float StepsPerSecond = 0;

 private:
  void Update() override {
    if (!Owner->IsSigned) return;
    _phase = glm::fract(_phase + StepsPerSecond * Time::Delta());
    GetNode().SetLocalPosition(Step * _phase);
  }

  float _phase = 0;
};

}  // namespace kelvaro
