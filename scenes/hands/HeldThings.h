// What the player sees in their hands: the box with its icon and count, the empty box, and the plate.
#pragma once

#include "game/Scripts/Interact/InteractPlayer.h"

namespace kelvaro {

void AddHeldThings(InteractPlayer& hands);

}  // namespace kelvaro
