// How a walker that gets no headway on its way gets past what holds it up, one rule at a time.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace kelvaro::navigation {

/// A walker short of headway loses patience. Then it passes through the others for a moment; pressed against an
/// obstacle that cannot be shoved, it goes round by the obstacle's rim instead, but only once until it walks freely
/// again; and if even passing gets it nowhere, it squeezes through that obstacle too. Near its stop it does none of
/// these: its walker takes being held up there for arrival.
class HoldUp {
 public:
  enum class Phase {
    /// Making all the headway it wishes.
    Walking,
    /// Short of headway, and losing patience.
    Held,
    /// Heading for points on the rim of an obstacle, passing through the others at first.
    GoingRound,
    /// Passing through the others for a moment.
    Passing,
    /// Passing through the obstacles that cannot be shoved too.
    Squeezing,
  };

  Phase Now() const { return _phase; }
  /// Seconds without headway.
  float Delay() const { return _delay; }
  /// It passes through the others, and shoves what may be shoved.
  bool Ghost() const { return _ghostSeconds > 0; }
  bool Squeezes() const { return _phase == Phase::Squeezing; }
  /// The point that it heads for, while it goes round.
  std::optional<Vec3> Waypoint() const;
  /// Whether it may go round what holds it up, if the way is clear.
  bool MayGoRound() const { return !_wentRound; }
  /// Steers round the obstacles; not on a way of its own past them.
  bool MindsObstacles() const { return _phase != Phase::GoingRound && _phase != Phase::Squeezing; }

  /// A step of walking, in which it made as much headway as it would have made in `secondsGained` alone.
  void Walked(float secondsGained);
  /// It has come within reach of its waypoint.
  void Reached();
  /// Out of patience on its way: it goes by `wayRound` (the next point last) where there is one, and else
  /// passes through the others, and squeezes if it was passing already.
  void GetPast(std::vector<Vec3> wayRound, bool wasPassing);
  /// Near its stop, a walker passes through nobody.
  void StopPassing();
  /// A new destination is a new start for its patience, and for the way round.
  void Restart();

 private:
  /// Once it walks freely again, what it tried in order to get past is forgotten.
  void EndStep();
  /// The phase that follows a way past once it is over.
  void Settle();

  Phase _phase = Phase::Walking;
  float _delay = 0;
  float _ghostSeconds = 0;
  /// What is still to walk of the way round, the next last.
  std::vector<Vec3> _wayRound;
  /// It has gone round an obstacle since it last walked freely.
  bool _wentRound = false;
};

}  // namespace kelvaro::navigation
