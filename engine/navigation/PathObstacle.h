// Something that stands in path agents' way: they steer round it while it moves, and plan round it once it rests.
#pragma once

#include <optional>

#include "engine/core/Callback.h"
#include "engine/core/Node.h"
#include "engine/navigation/Body.h"

namespace kelvaro {

/// A round footprint on its node's origin. Agents steer round it, and keep out of it even when they pass through a jam
/// of other agents. One that may be pushed is shoved aside by an agent that is held up at it. The graph does not know
/// one that may not, so an agent pressed against it walks round it by its rim where the graph leaves room, and through
/// it after a moment where it fills the way. One whose owner refuses every shove for a while is taken for one that may
/// not be pushed, for a while.
class PathObstacle : public Component {
 public:
  float Radius = 0.3f;
  /// Where it comes to rest, the path graph is rebuilt under the box collider on its node, so that walks are planned
  /// with it there. For something that lies still for a while, such as a box; not for somebody who walks about.
  bool Carves = false;
  /// Agents keep out of it. One that is not minded still carves: a box high on a pile, which its lowest box stands in
  /// for among the agents.
  bool Minded = true;
  /// Given, it makes the obstacle pushable: an agent held up at it shoves it aside, and this hears, once a step, how
  /// far all of them shoved it along the floor. It moves the node, as far as its own rules let it.
  Callback<Vec3> OnShoved;
  /// It has come to rest, and the graph is about to take it in there if that is somewhere new. This may move the node
  /// again.
  Action OnRest;

  // The crowd's calls.
  const navigation::Body& GetBody() const { return _body; }
  /// Whether agents have to look again for what is about them: it has come among them since the last step.
  bool Refresh();
  /// Hands the owner the step's shoves, and notes whether it let itself be moved.
  void Shove(Vec3 shove);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void FixedUpdate() override;

  void Carve(const Bounds& bounds);
  void Uncarve();

  navigation::Body _body;
  Vec3 _lastPosition{0};
  /// Seconds that it has stood still.
  float _still = 0;
  /// It has stood still long enough, and its rest has been seen to.
  bool _resting = false;
  /// Where the path graph was last rebuilt round it.
  std::optional<Bounds> _carved;
  /// Seconds of shoves that its owner refused since it last moved, and seconds for which it still counts as one that
  /// cannot be pushed.
  float _refused = 0;
  float _unpushable = 0;
};

}  // namespace kelvaro
