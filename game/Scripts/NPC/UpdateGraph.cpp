/*
 * Sizes the box to a footprint and, after the delay, passes its bounds, read only then, to the
 * active path graph and switches the box off.
 */
#include "game/Scripts/NPC/UpdateGraph.h"

#include "engine/navigation/PathGraph.h"

namespace kelvaro {

void UpdateGraph::CheckUpdate(Vec2 size, float time) {
  _BoxCollider->SetSize({size.x, 1, size.y});
  Invoke("CheckUpdateGraph", time);
}

void UpdateGraph::CheckUpdateGraph() {
  PathGraph::Active->UpdateGraph(_BoxCollider->WorldBounds());
  SetActive(false);
}

const NameTable& UpdateGraph::Names() const {
  static const NameTable Table = NameTable().Call("CheckUpdateGraph", &UpdateGraph::CheckUpdateGraph);
  return Table;
}

}  // namespace kelvaro
