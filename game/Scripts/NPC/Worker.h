// What the hired staff have in common: a body, and a way of walking that notices when it is in vain.
#pragma once

#include "game/Scripts/NPC/AnimalAnimator.h"

namespace kelvaro {

class StockClerkClass;

/// A place to stand, and the direction to face there; zero for any.
struct Stand {
  Vec3 Point{0};
  Vec3 Facing{0};

  static Stand At(Vec3 point) { return {point}; }
  static Stand Towards(Vec3 point, Vec3 seen) { return {point, seen - point}; }
  /// Where the station's worker waits.
  static Stand Of(const StockClerkClass& station);
};

class Worker : public Component {
 public:
  Handle<AnimalAnimator> _AnimalAnimator;

 protected:
  /// How long a worker with nothing to do waits before looking again.
  static constexpr float IdleSeconds = 1;

  // False when the path is lost. A walk also ends, without failing, once what it was for is destroyed.
  Task<bool> WalkTo(Stand stand) { return WalkTo(stand, this); }
  Task<bool> WalkTo(Stand stand, Handle<Object> target) { return WalkTo(stand, target, target); }
  Task<bool> WalkTo(Stand stand, Handle<Object> target, Handle<Object> purpose);

  Routine Perform(Animation animation, float seconds);
};

}  // namespace kelvaro
