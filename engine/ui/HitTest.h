// What a touch would land on. Positions are window pixels from the top left corner.
#pragma once

#include "engine/ui/Control.h"

namespace kelvaro {

/// The frontmost node that catches touches there, or null.
Node* NodeAt(Vec2 position);
/// The running control that such a touch goes to, interactable or not, or null.
Control* ControlAt(Vec2 position);

}  // namespace kelvaro
