// Keyframed poses: where the joints that a pose names are, over time.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/graphics/Model.h"

namespace kelvaro {

/// One joint, in the model's space as it would be with the joint's parent at rest.
struct JointPose {
  Vec3 Position{0};
  Quat Rotation = NoRotation;
  Vec3 Scale{1};
};

using Posture = std::array<JointPose, Model::MaxJoints>;

JointPose Mix(const JointPose& from, const JointPose& to, float weight);
Posture Mix(const Posture& from, const Posture& to, float weight);

/// The index of the joint called `name`; fails at `where` when there is none.
std::size_t JointIndex(const std::vector<std::string>& joints, std::string_view name, const Json& where);

class Pose {
 public:
  Pose(const Json& json, const std::vector<std::string>& joints);

  float Seconds() const { return _seconds; }
  /// Replaces the joints that this pose names with their places after `cycles` times round its loop.
  void Apply(double cycles, const Posture& rest, Posture& posture) const;

 private:
  /// Keys are spread evenly round the loop.
  using Keys = std::vector<Vec3>;

  struct Track {
    std::size_t Joint;
    Keys At;
    Keys Move;
    Keys Turn;
    Keys Scale;
  };

  float _seconds;
  std::vector<Track> _tracks;
};

}  // namespace kelvaro
