// The tablet with its eight frames, and the bankruptcy screen.
#pragma once

#include "game/Scripts/Manager/GameManager.h"

namespace kelvaro {

void RegisterTabletTemplates();

/// `game` has its catalogue and its shops.
void BuildTablet(Node& scene, const GameManager& game);

}  // namespace kelvaro
