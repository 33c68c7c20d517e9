// The tablet with its eight frames, and the bankruptcy screen.
#pragma once

#include "engine/ui/Rect.h"
#include "game/Scripts/Manager/GameManager.h"

namespace kelvaro {

void RegisterTabletTemplates();

/// `game` has its catalogue and its shops.
void BuildTablet(Node& scene, const GameManager& game);

/// The middle of the status bar, between the clock and the gold, from the centre of the tablet's body: no page
/// reaches it, so notices can show there while the tablet is out.
Rect TabletNoticeBand();

}  // namespace kelvaro
