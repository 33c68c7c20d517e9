// Finds room for a delivered box, so that it neither bursts out of a heap nor ends up out of the player's reach.
#pragma once

#include "engine/core/Math.h"

namespace kelvaro {

/// Where the middle of a box's bottom is, and how it is turned.
struct BoxPlace {
  Vec3 Position{0};
  Quat Rotation = NoRotation;
};

/// The place where the box is `carried` if it can drop from there to open floor; otherwise the nearest low, tidy
/// pile on the same side of every wall as the `courier`.
BoxPlace FindBoxPlace(const BoxPlace& carried, Vec3 size, Vec3 courier, Quat pileRotation);

}  // namespace kelvaro
