// The one rule of where a box may lie, which every way that a box is made, loaded, put down, shoved, put back or comes
// to rest asks, so that no two of them disagree.
#pragma once

#include <optional>
#include <span>

#include "engine/physics/Collider.h"

namespace kelvaro {

class PackageBox;

namespace BoxRule {

/// The boxes that move as one, and so are never in each other's way.
using Pile = std::span<PackageBox* const>;

/// Whether a box may lie there: level on the floor of the storey that it is on, or on another box, and clear of walls,
/// facilities, other boxes than those of its `pile`, the floor kept clear and the player's body. A box in the air is
/// asked where it would land, with the way down clear.
bool Fits(const TurnedBox& box, Pile pile = {});

/// Whether other boxes bear a box where it lies: one on another's top, or one laid across two with its middle over
/// neither. It goes where they go, and stands in nobody's way of its own.
bool RestsOnBoxes(const TurnedBox& box);

/// Whether a shove may move a box by `offset`: where it fits and is moved into no standing room, or, for a box that is
/// already where it does not, so long as it goes into nothing new and no deeper into anything, so that a box wedged
/// against another or a wall can still be shoved away from it.
bool MayMove(const TurnedBox& box, Vec3 offset, Pile pile = {});

/// The place nearest to `wanted` on the floor of its storey where a box of those half extents, turned by `turn`, fits,
/// as the middle of its bottom. Looked for in rings, and only where no wall stands between; none when all is taken.
/// The `pile` that is to move there is not in its own way.
std::optional<Vec3> NearestFit(Vec3 halfExtents, Vec3 wanted, Quat turn, Pile pile = {});

/// The turn about the vertical of a box however it lies, so that one that has tipped can be set down level.
Quat LevelTurn(const TurnedBox& box);

}  // namespace BoxRule
}  // namespace kelvaro
