// Where the game's data files are, and reading them.
#pragma once

#include <filesystem>
#include <vector>

#include "engine/core/World.h"
#include "engine/data/Json.h"

namespace kelvaro {

class ContentFiles : public System {
 public:
  /// The folder that holds the running program, its `content` and its baked `sounds`.
  static std::filesystem::path ProgramFolder();

  static const std::filesystem::path& Folder() { return World::Use<ContentFiles>()._folder; }
  static void SetFolder(std::filesystem::path folder) { World::Use<ContentFiles>()._folder = std::move(folder); }

  static Json Read(const std::filesystem::path& file) { return Json::ReadFile(Folder() / file); }
  /// Every JSON file in a folder of the content and below it, in name order.
  static std::vector<Json> ReadAll(const std::filesystem::path& folder);

 private:
  std::filesystem::path _folder = ProgramFolder() / "content";
};

}  // namespace kelvaro
