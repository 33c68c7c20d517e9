#include "engine/navigation/HoldUp.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace kelvaro::navigation {
namespace {

constexpr float Delta = Time::FixedDelta;

/// Less than this share of the wished speed is no headway.
constexpr float Headway = 0.3f;
/// Long enough to get by those who block the way, short enough that it rarely walks through anybody in the open.
constexpr float PassingSeconds = 1.2f;

}  // namespace

std::optional<Vec3> HoldUp::Waypoint() const {
  return _wayRound.empty() ? std::nullopt : std::optional(_wayRound.back());
}

void HoldUp::Walked(float secondsGained) {
  _delay = std::max(0.0f, _delay + Delta - secondsGained / Headway);
  _ghostSeconds -= Delta;
  EndStep();
}

void HoldUp::Reached() {
  _wayRound.pop_back();
  Settle();
}

void HoldUp::GetPast(std::vector<Vec3> wayRound, bool wasPassing) {
  _wayRound = std::move(wayRound);
  _wentRound = _wentRound || !_wayRound.empty();
  // Where passing through the others got it nowhere, what holds it up is an obstacle.
  _phase = !_wayRound.empty() ? Phase::GoingRound : wasPassing ? Phase::Squeezing : Phase::Passing;
  _ghostSeconds = PassingSeconds;
  _delay = 0;
}

void HoldUp::StopPassing() {
  _ghostSeconds = 0;
  EndStep();
}

void HoldUp::Restart() {
  _delay = 0;
  _wayRound.clear();
  Settle();
}

void HoldUp::EndStep() {
  if (!Ghost() && _delay == 0) _wentRound = false;
  Settle();
}

void HoldUp::Settle() {
  if (!_wayRound.empty()) return;
  if (!Ghost()) {
    _phase = _delay > 0 ? Phase::Held : Phase::Walking;
  } else if (_phase == Phase::GoingRound) {
    _phase = Phase::Passing;
  }
}

}  // namespace kelvaro::navigation
