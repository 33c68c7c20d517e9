// Runs the real scenes without a display and writes pictures of them.
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <filesystem>

#include "engine/backend/Window.h"
#include "engine/core/Log.h"
#include "tools/gallery/Gallery.h"

namespace kelvaro {
namespace {

/// Only a group's script knows its pictures, so all of them run when a picture is asked for by name.
void ShootAll(const Album& album) {
  std::filesystem::create_directories(album.Folder);
  const Window window({.Size = album.Size, .Offscreen = true});
  const auto& groups = ViewGroup::All();
  const bool onlyGroups = !album.Wanted.empty() &&
                          std::ranges::all_of(album.Wanted, [&](const auto& name) { return groups.contains(name); });
  for (const auto& [name, script] : groups) {
    if (std::ranges::count(album.Wanted, name) > 0) {
      script({album.Folder, album.Size});
    } else if (!onlyGroups) {
      script(album);
    }
  }
}

}  // namespace
}  // namespace kelvaro

int main(int argc, char** argv) {
  using namespace kelvaro;
  Album album;
  std::string size = "1280x720";
  CLI::App flags("Runs the real scenes without a display and writes pictures of them.");
  flags.add_option("folder", album.Folder, "Where the pictures go")->required();
  flags.add_option("views", album.Wanted, "Groups of views, or the beginnings of pictures' names; all by default");
  flags.add_option("--size", size, "The pictures' size, as WxH");
  CLI11_PARSE(flags, argc, argv);
  try {
    Log::PrintFrom(Log::Level::Warning);
    album.Size = ParseWindowSize(size);
    ShootAll(album);
    return 0;
  } catch (const std::exception& failure) {
    fmt::print(stderr, "gallery: {}\n", failure.what());
    return 1;
  }
}
