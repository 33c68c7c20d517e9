// Finds room for a delivered box, so that it neither bursts out of a heap nor ends up out of the player's reach.
#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace kelvaro {

/// Where the middle of a box's bottom is, and how it is turned.
struct BoxPlace {
  Vec3 Position{0};
  Quat Rotation = NoRotation;
};

/// The way in through a shop's door, along which customers come and go.
struct Lane {
  /// A point of it, and its direction.
  Vec3 Through{0};
  Vec3 Along = WorldForward;
};

/// The place where the box is `carried` if it can drop from there to open floor, out of the `lane` if there is one;
/// otherwise the nearest low, tidy pile on the same side of every wall as the `courier`, clear of the courier's own
/// feet and, where there is room for it, of the lane.
BoxPlace FindBoxPlace(const BoxPlace& carried, Vec3 size, Vec3 courier, Quat pileRotation,
                      const std::optional<Lane>& lane = std::nullopt);

}  // namespace kelvaro
