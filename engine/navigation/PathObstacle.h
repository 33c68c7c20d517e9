// Something that path agents go round without the graph being rebuilt: it may move at any moment.
#pragma once

#include "engine/core/Node.h"
#include "engine/navigation/Body.h"

namespace kelvaro {

/// A round footprint on its node's origin. Agents steer round it, and keep out of it even when they pass through a jam
/// of other agents. One that may be pushed is shoved aside by an agent that is held up at it. The graph does not know
/// one that may not, so an agent pressed against it walks round it by its rim where the graph leaves room, and through
/// it after a moment where it fills the way.
class PathObstacle : public Component {
 public:
  float Radius = 0.3f;
  bool Pushable = false;

  /// How far the agents have shoved it since this was last asked, along the floor. The owner moves the node, if it
  /// can; an obstacle that is not pushable is never shoved.
  Vec3 TakeShove();

  // The crowd's calls.
  const navigation::Body& GetBody() const { return _body; }
  void Refresh();

 private:
  void OnEnable() override;
  void OnDisable() override;

  navigation::Body _body;
};

}  // namespace kelvaro
