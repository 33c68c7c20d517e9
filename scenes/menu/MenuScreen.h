// The menu's title, login button and splash.
#pragma once

#include "game/Scripts/UI/MenuUI.h"

namespace kelvaro {

MenuUI& BuildMenuScreen(Node& scene);

}  // namespace kelvaro
