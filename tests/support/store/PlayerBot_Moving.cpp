/*
 * Moves and turns the player by simulated touches on the joystick and the touch pad, and combines
 * the two to bring a thing into the crosshair. `AimAt` first tries from where the player stands,
 * then walks to nearby spots from which a ray would reach the thing, and `Face` builds on it for
 * things that are used by hand. Walking and looking both work by feedback: position or view is
 * read afresh for each touch, so errors are corrected as frames pass. Both also stop early when
 * their control goes away.
 */
#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <optional>

#include "engine/navigation/PathGraph.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HitTest.h"
#include "game/Layers.h"
#include "game/Scripts/Manager/UIManager.h"
#include "game/Scripts/SaveObjectClass/Player.h"
#include "tests/support/store/PlayerBot.h"

namespace kelvaro {
namespace {

// Separate finger numbers keep the stick's touch and the look swipe from being taken for one
// another.
constexpr int WalkingFinger = 1;
constexpr int LookingFinger = 2;
/// The player is wider than the characters that the graph is made for, and cannot quite reach its corners.
constexpr float CornerReach = 0.2f;
// Within this distance of the goal the push weakens in proportion, so that the player does not
// overshoot.
constexpr float BrakingDistance = 0.6f;
constexpr float StoppingSeconds = 0.1f;
/// A walk that gets no nearer tries these turns off its way, each for a moment, and is then given up. The graph
/// does not know the barriers that stop only the player.
constexpr std::array Dodges{0.0f, 70.0f, 0.0f, -70.0f, -70.0f, 0.0f, 0.0f};
// With seven entries in `Dodges`, a walk is given up after about 2.1 seconds without gain.
constexpr float DodgeSeconds = 0.3f;
// In degrees, over yaw and pitch together.
constexpr float AimTolerance = 0.02f;
constexpr int MostLookSwipes = 40;
constexpr int Bearings = 16;
/// Where to stand, as shares of the reach.
constexpr std::array StandingDistances{0.55f, 0.4f, 0.25f};
/// Only so much of a ray's length is relied on.
constexpr float SafeReach = 0.9f;

/// A place where a finger lands on `control` and not on a button or a notice.
std::optional<Vec2> FreeSpotOn(const Control& control) {
  const Rect area = control.Area().ScreenRect();
  for (const Vec2 share : {Vec2(0.55f, 0.55f), Vec2(0.45f, 0.75f), Vec2(0.65f, 0.35f)}) {
    const Vec2 spot = area.Min + area.Size() * share;
    // The hit test rules out a spot where something else lies over the control, since the touch
    // would go there instead.
    if (ControlAt(spot) == &control) return spot;
  }
  return std::nullopt;
}

// Measured on the ground, without height. `std::exchange` hands over the last corner while moving
// on to the next: from (0, 0) by (3, 0) to (3, 4) gives 3 + 4 = 7.
float Length(Vec3 from, const std::vector<Vec3>& corners) {
  float length = 0;
  for (const Vec3 corner : corners) length += glm::length(Flat(corner - std::exchange(from, corner)));
  return length;
}

/// The stick's push, in the screen's directions, that follows `corners`.
Vec2 PushAlong(const std::vector<Vec3>& corners, Vec3 feet, float heading) {
  const auto ahead = [&](Vec3 corner) { return glm::length(Flat(corner - feet)) > CornerReach; };
  // The search stops before the last corner, so when all the earlier ones are within reach the
  // result is the goal itself and can be dereferenced. `corners` must not be empty.
  const Vec3 way = Flat(*std::find_if(corners.begin(), corners.end() - 1, ahead) - feet);
  // Normalizing a zero vector would give no usable direction.
  if (IsZero(way)) return Vec2(0);
  // Turning by the negative heading makes the push relative to the view. With 0.3 left to walk its
  // strength is 0.3 / 0.6, or half.
  const Vec3 push = Yaw(-heading) * glm::normalize(way) * std::min(1.0f, Length(feet, corners) / BrakingDistance);
  return {push.x, -push.z};
}

/// The middle of a collider, and points just inside its top and sides.
std::vector<Vec3> PointsOf(const TurnedBox& box) {
  std::vector<Vec3> points;
  for (const Vec3 side : {Vec3(0), WorldUp, WorldForward, -WorldForward, WorldRight, -WorldRight}) {
    points.push_back(box.Center + box.Rotation * (side * box.HalfExtents * 0.8f));
  }
  return points;
}

/// The spots round `center` with room for the player, the shortest walk first.
std::vector<Vec3> SpotsAround(Vec3 center, float reach, Vec3 feet) {
  const AdvancedWalkerController& body = *Player::Instance->_AdvancedWalkerController;
  // The map keeps its entries sorted by walking length, and a multimap does not lose spots that
  // are equally far.
  std::multimap<float, Vec3> byWalk;
  for (const float share : StandingDistances) {
    // Sixteen bearings are 22.5 degrees apart, which makes up to 48 candidates over the three
    // distances.
    for (int bearing = 0; bearing < Bearings; ++bearing) {
      const Vec3 spot =
          Flat(center) + Yaw(360.0f * static_cast<float>(bearing) / Bearings) * WorldForward * reach * share;
      const TurnedBox room{spot + WorldUp * body.Height / 2.0f, {body.Radius, body.StepHeight * 2, body.Radius}};
      if (!Physics::OverlapBox(room, Layers::StopsPlayer).empty()) continue;
      const std::vector<Vec3> way = PathGraph::Active->FindPath(feet, spot);
      // The path may end short of a spot that cannot be reached, so its last corner is compared
      // with the spot.
      if (glm::length(Flat(way.back() - spot)) < CornerReach) byWalk.emplace(Length(feet, way), spot);
    }
  }
  std::vector<Vec3> spots;
  for (const auto& entry : byWalk) spots.push_back(entry.second);
  return spots;
}

}  // namespace

// Holds the stick down and steers along a path that is found anew for each frame. Gives false if
// no free place for the thumb is found, the stick stops running or the dodges run out. When
// already within range it touches nothing.
bool PlayerBot::WalkTo(Vec3 point, float within) {
  const auto arrived = [&] { return glm::length(Flat(point - Feet())) <= within; };
  if (arrived()) return true;
  const Handle<FloatingJoystick> stick = UIManager::Instance->_FloatingJoystick;
  const std::optional<Vec2> thumb = FreeSpotOn(*stick);
  if (!thumb) return false;

  Input::TouchDown(WalkingFinger, *thumb);
  float nearest = std::numeric_limits<float>::infinity();
  double lastGain = Time::RealNow();
  while (stick && stick->IsRunning() && !arrived()) {
    const std::vector<Vec3> corners = PathGraph::Active->FindPath(Feet(), point);
    // Only a gain of more than `CornerReach` counts as progress, so swaying against an obstacle
    // does not put off the dodges.
    if (const float left = Length(Feet(), corners); left < nearest - CornerReach) {
      nearest = left;
      lastGain = Time::RealNow();
    }
    // After 0.4 seconds without gain the index is 1, a turn of 70 degrees; after 0.7 seconds it is
    // 2, straight on again.
    const auto dodge = static_cast<std::size_t>((Time::RealNow() - lastGain) / DodgeSeconds);
    if (dodge >= Dodges.size()) break;
    const Vec2 push = PushAlong(corners, Feet(), Player::Instance->_CameraController->Angles().y - Dodges[dodge]);
    Input::TouchMove(WalkingFinger, *thumb + push * stick->Radius * Canvas::PixelsPerUnit());
    PlayFrame();
  }
  // Judged before the finger lifts, since the player may still drift while stopping.
  const bool there = stick && arrived();
  Input::TouchUp(WalkingFinger, *thumb);
  Wait(StoppingSeconds);
  return there;
}

// Pushes in a fixed direction without any goal, with positive y meaning up the screen. `watch`, if
// given, runs after each frame. The result is false if the stick stopped running before the time
// was up.
bool PlayerBot::Push(Vec2 push, float seconds, const std::function<void()>& watch) {
  const Handle<FloatingJoystick> stick = UIManager::Instance->_FloatingJoystick;
  const std::optional<Vec2> thumb = FreeSpotOn(*stick);
  if (!thumb) return false;
  Input::TouchDown(WalkingFinger, *thumb);
  const double until = Time::RealNow() + seconds;
  while (stick && stick->IsRunning() && Time::RealNow() < until) {
    Input::TouchMove(WalkingFinger, *thumb + Vec2(push.x, -push.y) * stick->Radius * Canvas::PixelsPerUnit());
    PlayFrame();
    if (watch) watch();
  }
  const bool held = stick && stick->IsRunning();
  Input::TouchUp(WalkingFinger, *thumb);
  Wait(StoppingSeconds);
  return held;
}

bool PlayerBot::LookAt(Vec3 point) {
  const Handle<TouchPad> pad = UIManager::Instance->_TouchPad;
  // Each round measures what is left to turn and swipes by that much, so a swipe that fell short
  // is made up by the next.
  for (int swipes = 0; pad && swipes < MostLookSwipes; ++swipes) {
    const std::optional<Vec2> thumb = FreeSpotOn(*pad);
    if (!thumb) return false;
    const CameraController& camera = *Player::Instance->_CameraController;
    const Vec3 direction = point - camera.Position();
    // A point beyond the camera's range is aimed at as nearly as the limit allows, and still
    // counts as looked at.
    const float pitch = std::clamp(PitchOf(direction), -camera.PitchLimit, camera.PitchLimit);
    const Vec2 turn{DeltaAngle(camera.Angles().y, YawOf(direction)), pitch - camera.Angles().x};
    if (glm::length(turn) < AimTolerance) return true;

    // With a product of 0.5 degrees per unit, a turn of 10 degrees takes a swipe of 20 canvas
    // units.
    const float degreesPerUnit =
        pad->Sensitivity * Player::Instance->_CameraMouseInput->TouchPadSpeed * camera.CameraSpeed;
    const Vec2 lifted = *thumb + turn / degreesPerUnit * Canvas::PixelsPerUnit();
    Input::TouchDown(LookingFinger, *thumb);
    // The screen's edge cuts long swipes short, which is one reason that a wide turn can take
    // several.
    Input::TouchUp(LookingFinger, glm::clamp(lifted, Vec2(0), Vec2(Input::ScreenSize())));
    PlayFrame();
  }
  return false;
}

bool PlayerBot::AimAt(Handle<Node> thing, LayerMask layers, float reach) {
  const BoxCollider* collider = thing ? thing->Get<BoxCollider>() : nullptr;
  return collider && AimAt(thing, PointsOf(collider->WorldBox()), layers, reach);
}

bool PlayerBot::AimAt(Handle<Node> thing, const std::vector<Vec3>& points, LayerMask layers, float reach,
                      float keepAway) {
  // The offset from feet to hands here is reused to judge the view from spots where the player
  // does not stand yet.
  const Vec3 eyeHeight = Hands().Position() - Feet();
  const auto seenFrom = [&](Vec3 feet, float length) {
    return std::ranges::find_if(points, [&](Vec3 point) {
      const Vec3 sight = point - feet - eyeHeight;
      // Points too close on the ground are passed over, which keeps the player out of the place it
      // is about to fill.
      if (glm::length(Flat(sight)) < keepAway) return false;
      // `LookAt` would clamp such a pitch and end up aiming at something else.
      if (PitchOf(sight) > Player::Instance->_CameraController->PitchLimit) return false;
      const auto hit = Physics::Raycast(feet + eyeHeight, glm::normalize(sight), length, layers);
      // The first thing the ray meets must be the wanted one, so whatever stands in between rules
      // the point out.
      return hit && &hit->Collider->GetNode() == thing;
    });
  };
  const auto aimFromHere = [&](float length) {
    const auto point = seenFrom(Feet(), length);
    if (point == points.end() || !LookAt(*point)) return false;
    // A line of sight that grazes something else may be lost in the last fraction of a degree.
    const auto hit = Physics::Raycast(Hands().Position(), Hands().GetNode().Forward(), reach, layers);
    return hit && &hit->Collider->GetNode() == thing;
  };

  // Choosing points at nine tenths of the reach leaves slack for stopping a little off the spot,
  // and so the full reach is allowed after a walk.
  if (aimFromHere(reach * SafeReach)) return true;
  for (const Vec3 spot : SpotsAround(points.front(), reach, Feet())) {
    // Checked before walking, to spare the way to spots with no line of sight.
    if (seenFrom(spot, reach * SafeReach) == points.end()) continue;
    if (WalkTo(spot) && aimFromHere(reach)) return true;
    if (!thing || !UIManager::Instance->_TouchPad->IsRunning()) return false;
  }
  return false;
}

bool PlayerBot::Face(Handle<Node> thing) {
  const Handle<InteractItem> item = thing ? thing->Find<InteractItem>() : nullptr;
  if (!item) return false;
  // After something was held, no button shows until the view has moved.
  if (!Hands().IsInput) LookAt(Hands().GetNode().ToWorld({0.1f, 0, 1}));
  // The item is tested again because looking around plays frames in which it may disappear.
  if (!item || !AimAt(item->GetNode(), Hands()._LayerMask, Hands().Distance)) return false;
  // The aim alone is not enough: the hands must also have picked the item as their target.
  return WaitUntil([&] { return item && Hands().Target == item; }, StoppingSeconds);
}

}  // namespace kelvaro
