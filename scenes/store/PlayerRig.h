// Wires the player: body, view, input and hands.
#pragma once

#include "game/Scripts/SaveObjectClass/Player.h"
#include "scenes/store/StoreContent.h"

namespace kelvaro {

Player& BuildPlayer(Node& scene, const PlayerTuning& tuning, Vec3 position, Vec2 viewAngles);

}  // namespace kelvaro
