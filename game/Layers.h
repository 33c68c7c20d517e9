// The physics layers of the store, and who minds which.
#pragma once

#include "engine/physics/Collider.h"

namespace kelvaro::Layers {

/// Floors and ramps that everybody walks on.
inline constexpr int Floor = 1;
/// Walls, railings, shutters and fixed scenery.
inline constexpr int Wall = 2;
inline constexpr int Facility = 3;
/// The janitor cart: a facility that the hand tools aim at.
inline constexpr int Cart = 4;
inline constexpr int ShelfPoint = 5;
inline constexpr int Box = 6;
inline constexpr int Litter = 7;
/// Can be looked at and used, but stops nobody.
inline constexpr int Trigger = 8;
/// Nothing may be placed here, not even a box: doorways, escalators, clerks' stands.
inline constexpr int KeepClear = 9;
/// Stops the player and boxes, but not the characters.
inline constexpr int PlayerBarrier = 10;
/// Colliders that only measure an area.
inline constexpr int Marker = 11;
/// What is drawn of a facility or a fitting beyond its solid part, such as leaves, a canopy or a drape: it keeps the
/// player's view out, and changes nothing for anybody else.
inline constexpr int Overhang = 12;
/// Where the courier leaves boxes: no facility may stand here, but boxes may.
inline constexpr int Delivery = 13;
/// Where a customer who sits or plays will stand up: a box may lie here, but a shove moves none in.
inline constexpr int StandingRoom = 14;

inline constexpr LayerMask Ground = MaskOf(Floor, Wall, Facility, Cart);
inline constexpr LayerMask StopsPlayer = Ground | MaskOf(PlayerBarrier, Overhang);
/// What the path graph leaves out: boxes at rest too, so that customers and staff plan their way round them.
inline constexpr LayerMask WalkedRound = Ground | MaskOf(Box);
inline constexpr LayerMask StopsBoxes = StopsPlayer | MaskOf(Box);
inline constexpr LayerMask Lookable = Ground | MaskOf(Box, Litter, Trigger);
/// These two pass through facilities: to the slots inside a shelf, and to the floor under what is in the way.
inline constexpr LayerMask PlacingAim = MaskOf(Floor, Wall, Cart);
inline constexpr LayerMask StockingAim = PlacingAim | MaskOf(ShelfPoint);
/// Litter too: hidden under a facility, it would dirty the store where the player can neither see nor reach it.
inline constexpr LayerMask BlocksPlacing =
    MaskOf(Wall, Facility, Cart, Box, Litter, KeepClear, Delivery, PlayerBarrier);

/// The tag of a floor that takes facilities.
inline constexpr const char* FloorTag = "Floor";

}  // namespace kelvaro::Layers
