// One pooled box that refreshes the path graph over a footprint. It is idle while its node is inactive.
#pragma once

#include "engine/physics/Collider.h"

namespace kelvaro {

class UpdateGraph : public Component {
 public:
  Handle<BoxCollider> _BoxCollider;

  void CheckUpdate(Vec2 size, float time);
  void CheckUpdateGraph();

  const NameTable& Names() const override;
};

}  // namespace kelvaro
