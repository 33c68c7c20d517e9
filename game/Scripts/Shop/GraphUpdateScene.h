// A fixed area of the path graph that changes when a door goes.
#pragma once

#include "engine/navigation/PathGraph.h"

namespace kelvaro {

class GraphUpdateScene : public Component {
 public:
  /// In the world's space.
  Bounds Area;

  void Apply() const { PathGraph::Active->UpdateGraph(Area); }
};

}  // namespace kelvaro
