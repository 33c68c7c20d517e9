// The placing tool's ghost: a wireframe round the room that a facility needs, its model, and an arrow at its front.
#pragma once

#include "game/Scripts/Interact/PlaceItem.h"

namespace kelvaro {

void AddGhost(PlaceItem& tool);

}  // namespace kelvaro
