// Room where no box may lie, such as an escalator's mouth and steps, and the floor beside it where a box that comes
// to rest there is put back.
#pragma once

#include <vector>

#include "engine/core/Node.h"

namespace kelvaro {

class PackageBox;

/// Its node's children are solids that fill the room, on the layer of floor kept clear, so that no box fits there.
class BoxFreeRoom : public Component {
 public:
  /// Points on the floor beside the room. A box goes back beside the nearest on its own storey.
  std::vector<Handle<Node>> Beside;

  /// If the middle of `box` is in such a room, puts it on the floor beside, turned as the room is, and says so.
  static bool PutBack(PackageBox& box);

 private:
  bool PutBeside(PackageBox& box) const;
};

}  // namespace kelvaro
