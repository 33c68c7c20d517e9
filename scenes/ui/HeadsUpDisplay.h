// Builds the heads-up display: the store's figures, the crosshair and the buttons round the screen's edge.
#pragma once

#include "game/Scripts/UI/Main/MainUI_Function.h"

namespace kelvaro {

/// The result sits on the display's canvas.
MainUI_Function& BuildHeadsUpDisplay(Node& parent);

}  // namespace kelvaro
