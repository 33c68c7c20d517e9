// Makes the current world into Kelvaro: reads and checks all content, and registers every template and scene.
#pragma once

#include <filesystem>

#include "game/SceneIndex.h"

namespace kelvaro {

struct GameOptions {
  /// Keyboard and mouse, in place of the joystick and the touch pad.
  bool Desktop = false;
  /// Empty for the content's own settings.
  std::filesystem::path ServicesFile;
};

/// Throws `DataError` on bad content. Follow it with `Scenes::Load`.
void SetUpGame(const GameOptions& options);

}  // namespace kelvaro
