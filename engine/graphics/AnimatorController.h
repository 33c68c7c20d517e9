// Which pose each parameter value asks for, as the content's pose files say.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/graphics/Pose.h"

namespace kelvaro {

struct AnimatorController {
  /// A way of walking. Its loop is played once for every `Stride` metres.
  struct Gait {
    float Speed;
    float Stride;
    Pose Cycle;
  };

  /// Lays the pose that an integer parameter picks over everything before it.
  struct Layer {
    std::string Parameter;
    std::map<int, Pose> Poses;
  };

  /// A joint that is never keyed: it points and stretches from its own pivot to its end's.
  struct Limb {
    std::size_t Joint;
    std::size_t End;
  };

  /// The first call reads every pose file. Throws `DataError` for a bad file or an unknown name.
  static const AnimatorController& Named(std::string_view name);
  static AnimatorController Read(const Json& json);

  std::vector<std::string> Joints;
  std::vector<Limb> Limbs;
  /// Always playing, beneath everything else.
  std::vector<Pose> Idle;
  std::string SpeedParameter;
  /// Slowest first.
  std::vector<Gait> Gaits;
  std::vector<Layer> Layers;
  /// Played once, on the animator's own node.
  std::map<std::string, Pose, std::less<>> Triggers;
};

}  // namespace kelvaro
