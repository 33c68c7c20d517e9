// Solid and sensing boxes. Their layer and tag are their node's.
#pragma once

#include <cstdint>

#include "engine/core/Node.h"

namespace kelvaro {

/// Bit n stands for layer n.
using LayerMask = std::uint32_t;

inline constexpr LayerMask AllLayers = ~LayerMask{0};

template <class... Layers>
constexpr LayerMask MaskOf(Layers... layers) {
  return (LayerMask{0} | ... | (LayerMask{1} << layers));
}

struct TurnedBox {
  Vec3 Center{0};
  Vec3 HalfExtents{0};
  Quat Rotation = NoRotation;
};

/// Follows its node's position, rotation and scale. Queries see a change at once, and only while it is running.
class BoxCollider : public Component {
 public:
  explicit BoxCollider(Vec3 size = Vec3(1), Vec3 center = Vec3(0));

  Vec3 Size() const { return _size; }
  Vec3 Center() const { return _center; }
  void SetSize(Vec3 size);

  /// These two also answer while it is not running.
  TurnedBox WorldBox() const;
  Bounds WorldBounds() const;

 private:
  friend class PhysicsWorld;

  void OnEnable() override;
  void OnDisable() override;
  void OnMoved() override;

  Vec3 _size;
  Vec3 _center;
  /// Changed since the physics world last looked at it.
  bool _stale = false;
};

}  // namespace kelvaro
