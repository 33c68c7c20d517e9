/*
 * Turns the command line into a `Flags` value, or refuses it with an exception. CLI11 runs the
 * validators defined here while it parses, and fills some fields directly and the others through
 * local strings. Those strings are translated only after a successful parse, so an option left out
 * keeps the struct's default. The data folder comes last, from the environment, and only if no
 * option named one.
 */
#include "app/Flags.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdlib>
#include <random>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "engine/backend/Window.h"
#include "engine/data/Json.h"
#include "engine/data/JsonWriter.h"

namespace kelvaro {
namespace {

/// An argument as a refusal quotes it: a flag's value may be of any length.
std::string Quoted(std::string_view argument) {
  // Cut short before it becomes JSON, so the cut cannot fall inside an escape or take away the
  // closing quote.
  return ToJson(Excerpt(argument));
}

// A CLI11 check accepts by returning an empty string and refuses by returning the message.
// `OneOf({"menu", "store"})` answers "shop" with: expected menu|store, not "shop".
CLI::Validator OneOf(std::vector<std::string> names) {
  // Joined first, because the lambda's capture below moves the names away.
  const std::string choices = fmt::format("{}", fmt::join(names, "|"));
  return {[names = std::move(names), choices](const std::string& value) {
            return std::ranges::find(names, value) != names.end()
                       ? std::string()
                       : fmt::format("expected {}, not {}", choices, Quoted(value));
          },
          choices};
}

const CLI::Validator WholeNumber(
    [](const std::string& value) {
      std::uint64_t number = 0;
      // Reading "12x" succeeds but stops at the x, hence the test of `end`. An empty text, "-1"
      // and a number past 64 bits fail with an error code.
      const auto [end, failure] = std::from_chars(value.data(), value.data() + value.size(), number);
      return failure == std::errc() && end == value.data() + value.size()
                 ? std::string()
                 : fmt::format("expected a whole number, not {}", Quoted(value));
    },
    "N");

/// No file system takes a longer path, so nothing is gained by quoting one whole. Empty for a path of a fair length.
std::string TooLong(std::string_view path) {
  // `PATH_MAX` counts the terminating null: where it is 4096, a path of 4095 bytes passes and one
  // of 4096 does not.
  return path.size() < PATH_MAX ? std::string() : fmt::format("{} is longer than any path", Quoted(path));
}

const CLI::Validator PathLength([](const std::string& value) { return TooLong(value); }, "PATH");

std::filesystem::path UsersDataFolder() {
  const char* data = std::getenv("XDG_DATA_HOME");
  const char* home = std::getenv("HOME");
  // A relative `XDG_DATA_HOME` counts as unset. Past this test `home` is neither null nor empty
  // whenever the choice below falls back on it.
  if ((!data || data[0] != '/') && (!home || !*home)) {
    throw std::runtime_error("HOME is not set: say where to save with --data-dir");
  }
  std::filesystem::path folder = data && data[0] == '/' ? std::filesystem::path(data) / "kelvaro"
                                                        : std::filesystem::path(home) / ".local/share/kelvaro";
  // `PathLength` sees only what was typed as an option, so a path built from the environment is
  // measured here.
  if (const std::string problem = TooLong(folder.native()); !problem.empty()) {
    throw std::runtime_error(fmt::format("the data folder {}: say where to save with --data-dir", problem));
  }
  return folder;
}

}  // namespace

std::optional<Flags> Flags::Parse(int argc, char** argv) {
  // Drawn before the parse, so that `--seed` simply overwrites it.
  Flags flags{.Seed = std::random_device()()};
  std::string scene;
  std::string size;
  std::string input;

  CLI::App parser("Kelvaro: run a shopping mall from the shop floor.", "kelvaro");
  parser.add_option("--data-dir", flags.DataFolder, "Where the save and settings live (~/.local/share/kelvaro)")
      ->check(PathLength)
      ->option_text("DIR");
  parser.add_option("--scene", scene, "The scene to start in (menu)")
      ->check(OneOf({"menu", "store"}))
      ->option_text("menu|store");
  // Kept to tell an absent option from an empty value: `--size ""` still reaches
  // `ParseWindowSize`.
  const CLI::Option* sized = parser.add_option("--size", size, "The window's size (1280x720)")->option_text("WxH");
  parser.add_option("--input", input, "The controls (desktop, unless there is a touch screen)")
      ->check(OneOf({"touch", "desktop"}))
      ->option_text("touch|desktop");
  parser.add_option("--seed", flags.Seed, "Makes chance repeat itself")->check(WholeNumber)->option_text("N");
  parser.add_option("--services", flags.ServicesFile, "Settings for the game store, advertisements and gift codes")
      ->check(PathLength)
      ->option_text("FILE");
  // The parser's own refusal of them quotes every one whole.
  parser.allow_extras();
  try {
    parser.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    fmt::print("{}", parser.help());
    return std::nullopt;
  } catch (const CLI::ParseError& failure) {
    throw std::runtime_error(fmt::format("{} (try --help)", failure.what()));
  }
  std::vector<std::string> extras = parser.remaining();
  // A bare `--` is no mistake by itself; in `kelvaro -- foo` the refusal names foo.
  std::erase(extras, "--");
  if (!extras.empty()) {
    throw std::runtime_error(fmt::format("{} is not a flag of the game (try --help)", Quoted(extras.front())));
  }

  if (flags.DataFolder.empty()) flags.DataFolder = UsersDataFolder();
  // Empty can only mean that the option was not given, as `OneOf` refuses an empty value.
  if (!scene.empty()) flags.Scene = scene == "menu" ? SceneIndex::Menu : SceneIndex::Store;
  if (*sized) flags.Size = ParseWindowSize(size);
  if (!input.empty()) flags.Desktop = input == "desktop";
  return flags;
}

}  // namespace kelvaro
