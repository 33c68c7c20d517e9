// Room where no box may come to rest, such as an escalator's mouth and steps, and the floor beside it where a box
// that comes to rest there is put back.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Node.h"

namespace kelvaro {

class PackageBox;

/// Sits on a collider that fills the room. Nothing but boxes at rest minds it.
class BoxFreeRoom : public Component {
 public:
  /// Points on the floor beside the room. A box goes back to the free place nearest to one of them.
  std::vector<Handle<Node>> Beside;

  /// If `box` has come to rest in such a room, puts it on the floor beside, and says so.
  static bool PutBack(PackageBox& box);

 private:
  /// Where `box` could rest beside this room, turned as the room is; none when all the floor round is taken.
  std::optional<Vec3> FreePlace(const PackageBox& box) const;
};

}  // namespace kelvaro
