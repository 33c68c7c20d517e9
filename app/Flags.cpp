#include "app/Flags.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <random>

#include "engine/backend/Window.h"

namespace kelvaro {
namespace {

std::filesystem::path UsersDataFolder() {
  const char* data = std::getenv("XDG_DATA_HOME");
  if (data && data[0] == '/') return std::filesystem::path(data) / "kelvaro";
  const char* home = std::getenv("HOME");
  if (!home || !*home) throw std::runtime_error("HOME is not set: say where to save with --data-dir");
  return std::filesystem::path(home) / ".local/share/kelvaro";
}

}  // namespace

std::optional<Flags> Flags::Parse(int argc, char** argv) {
  Flags flags{.Seed = std::random_device()()};
  std::string scene;
  std::string size;
  std::string input;

  CLI::App parser("Kelvaro: run a shopping mall from the shop floor.", "kelvaro");
  parser.add_option("--data-dir", flags.DataFolder, "Where the save and settings live (~/.local/share/kelvaro)")
      ->option_text("DIR");
  parser.add_option("--scene", scene, "The scene to start in (menu)")
      ->check(CLI::IsMember({"menu", "store"}))
      ->option_text("menu|store");
  const CLI::Option* sized = parser.add_option("--size", size, "The window's size (1280x720)")->option_text("WxH");
  parser.add_option("--input", input, "The controls (desktop, unless there is a touch screen)")
      ->check(CLI::IsMember({"touch", "desktop"}))
      ->option_text("touch|desktop");
  parser.add_option("--seed", flags.Seed, "Makes chance repeat itself")->option_text("N");
  parser.add_option("--services", flags.ServicesFile, "Settings for the game store, advertisements and gift codes")
      ->option_text("FILE");
  try {
    parser.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    fmt::print("{}", parser.help());
    return std::nullopt;
  } catch (const CLI::ParseError& failure) {
    throw std::runtime_error(fmt::format("{} (try --help)", failure.what()));
  }

  if (flags.DataFolder.empty()) flags.DataFolder = UsersDataFolder();
  if (!scene.empty()) flags.Scene = scene == "menu" ? SceneIndex::Menu : SceneIndex::Store;
  if (*sized) flags.Size = ParseWindowSize(size);
  if (!input.empty()) flags.Desktop = input == "desktop";
  return flags;
}

}  // namespace kelvaro
