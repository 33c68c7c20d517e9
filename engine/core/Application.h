// What the game asks of the program that hosts it. The host reads these after every frame.
#pragma once

#include <string>
#include <vector>

#include "engine/core/World.h"

namespace kelvaro {

struct Application : System {
  static Application& Get() { return World::Use<Application>(); }

  int TargetFrameRate = 60;
  bool KeepScreenAwake = false;
  bool QuitRequested = false;
  /// Addresses to open in the system's browser; the host empties the list.
  std::vector<std::string> UrlsToOpen;
};

}  // namespace kelvaro
