// What the command line asks for.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "engine/core/Math.h"
#include "game/SceneIndex.h"

namespace kelvaro {

struct Flags {
  std::filesystem::path DataFolder;
  std::filesystem::path ServicesFile;
  int Scene = SceneIndex::Menu;
  Vec2i Size{1280, 720};
  /// Empty: the desktop's controls unless there is a touch screen.
  std::optional<bool> Desktop;
  std::uint64_t Seed = 0;

  /// Nothing once it has printed the help. Throws one line on a bad flag.
  static std::optional<Flags> Parse(int argc, char** argv);
};

}  // namespace kelvaro
