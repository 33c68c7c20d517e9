// The small pieces that every part of the mall is put together with: colliders and lettering.
#pragma once

#include <string>

#include "game/Layers.h"
#include "scenes/mall/MallPlan.h"

namespace kelvaro {

/// Taller than anybody can jump, even from the top of a shelf.
inline constexpr float BarrierHeight = 9;

/// A collider on a new child, filling `box` of the parent's space.
Node& AddSolid(Node& parent, int layer, const Bounds& box);
/// A floor to walk on, whose top is at `height`.
Node& AddFloor(Node& parent, const FloorArea& area, float height = 0);
/// Floor on which nothing may be placed: of `layer` `Layers::KeepClear`, not even a box.
void KeepClear(Node& parent, const FloorArea& area, int layer = Layers::KeepClear);

/// One line of text, `size` metres tall, that faces the way the spot does.
void AddLettering(Node& parent, const Spot& spot, const std::string& text, float size, Color colour);

}  // namespace kelvaro
