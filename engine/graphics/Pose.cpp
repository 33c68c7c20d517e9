/*
 * Reads keyframed tracks and plays them as smooth closed loops. Joint names become indices once,
 * at reading; `Apply` then samples each track at one phase and overwrites just those joints of a
 * posture. The `Mix` functions blend the results.
 */
#include "engine/graphics/Pose.h"

#include <algorithm>

namespace kelvaro {

namespace {

constexpr float ShortestLoop = 0.05f;
constexpr float LongestLoop = 60;

/// One vector is a value held throughout.
std::vector<Vec3> ReadKeys(const Json& json) {
  if (!json) return {};
  const std::vector<Json> items = json.Items();
  if (items.empty()) json.Fail("expected at least one key");
  // The first item decides: [0, 1, 0] is one vector, [[0, 1, 0], [0, 2, 0]] two keys.
  return items.front().IsList() ? json.As<std::vector<Vec3>>() : std::vector{json.As<Vec3>()};
}

/// Level beside a held key and at a turning point, so that the curve never swings past its keys:
/// a planted foot stays on the floor.
Vec3 Slope(Vec3 before, Vec3 key, Vec3 after) {
  const Vec3 in = key - before;
  const Vec3 out = after - key;
  Vec3 slope{0};
  for (int axis = 0; axis < 3; ++axis) {
    const float product = in[axis] * out[axis];
    // The harmonic mean of the two steps: 1 and 3 give 1.5. A product above 0 means both have the
    // same sign, so the sum is not 0.
    if (product > 0) slope[axis] = 2 * product / (in[axis] + out[axis]);
  }
  return slope;
}

Vec3 Sample(const std::vector<Vec3>& keys, float phase, Vec3 unkeyed) {
  if (keys.empty()) return unkeyed;
  const std::size_t count = keys.size();
  if (count == 1) return keys.front();

  const float place = phase * static_cast<float>(count);
  // With four keys, a phase of 0.875 lands halfway from the last key back to the first. Should the
  // phase round up to 1, the index is 4, which the remainders below take to 0.
  const auto index = static_cast<std::size_t>(place);
  const float t = place - static_cast<float>(index);
  const Vec3 from = keys[index % count];
  const Vec3 to = keys[(index + 1) % count];
  const Vec3 leaving = Slope(keys[(index + count - 1) % count], from, to);
  const Vec3 arriving = Slope(from, to, keys[(index + 2) % count]);
  // A cubic Hermite curve: exactly `from` at 0 and `to` at 1, with the given slopes there.
  return glm::mix(from, to, t * t * (3 - 2 * t)) + t * (1 - t) * ((1 - t) * leaving - t * arriving);
}

}  // namespace

JointPose Mix(const JointPose& from, const JointPose& to, float weight) {
  return {glm::mix(from.Position, to.Position, weight), glm::slerp(from.Rotation, to.Rotation, weight),
          glm::mix(from.Scale, to.Scale, weight)};
}

Posture Mix(const Posture& from, const Posture& to, float weight) {
  // Weights beyond 0 and 1 count as the ends. `Footwork` relies on this, as its weight passes 1 at
  // a fast pace.
  if (weight <= 0) return from;
  if (weight >= 1) return to;
  Posture mixed;
  for (std::size_t joint = 0; joint < mixed.size(); ++joint) mixed[joint] = Mix(from[joint], to[joint], weight);
  return mixed;
}

std::size_t JointIndex(const std::vector<std::string>& joints, std::string_view name, const Json& where) {
  const auto joint = std::ranges::find(joints, name);
  if (joint == joints.end()) where.Fail("no joint is called {}", name);
  return static_cast<std::size_t>(joint - joints.begin());
}

Pose::Pose(const Json& json, const std::vector<std::string>& joints)
    : _seconds(json["seconds"] ? json["seconds"].Between(ShortestLoop, LongestLoop) : 1) {
  for (const auto& [name, track] : json.Members()) {
    // The length shares its object with the joints, so no joint can be keyed under this name.
    if (name == "seconds") continue;
    track.AllowOnly({"at", "move", "turn", "scale"});
    _tracks.push_back({JointIndex(joints, name, track), ReadKeys(track["at"]), ReadKeys(track["move"]),
                       ReadKeys(track["turn"]), ReadKeys(track["scale"])});
  }
}

void Pose::Apply(double cycles, const Posture& rest, Posture& posture) const {
  // The whole turns are dropped before narrowing, since a float would lose the fraction of a large
  // count. Rounding down also suits negative counts: -0.25 becomes 0.75.
  const auto phase = static_cast<float>(cycles - std::floor(cycles));
  for (const Track& track : _tracks) {
    JointPose& joint = posture[track.Joint];
    // "at" replaces the resting place and "move" is added to it: resting at a height of 1, a move
    // of 0.2 gives 1.2. Turn and scale without keys return to neutral, whatever the posture held
    // before.
    joint.Position = Sample(track.At, phase, rest[track.Joint].Position) + Sample(track.Move, phase, Vec3(0));
    joint.Rotation = track.Turn.empty() ? NoRotation : Euler(Sample(track.Turn, phase, Vec3(0)));
    joint.Scale = Sample(track.Scale, phase, Vec3(1));
  }
}

}  // namespace kelvaro
