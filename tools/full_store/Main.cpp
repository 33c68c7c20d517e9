// Builds the store that has everything, plays it until it is busy, and has the game write its save.
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include <algorithm>
#include <filesystem>

#include "engine/core/Scenes.h"
#include "engine/data/SaveStore.h"
#include "game/SceneIndex.h"
#include "game/Scripts/Manager/GameManager.h"
#include "scenes/Setup.h"
#include "tests/support/TempFolder.h"
#include "tests/support/store/FullStore.h"
#include "tests/support/store/NewStoreSave.h"
#include "tests/support/store/PlayerBot.h"

namespace kelvaro {
namespace {

/// The year 2100: whoever loads the save has not been away, and is offered no gold for it.
constexpr double WallClock = 4'102'444'800;
constexpr int SecondsToFill = 50;
constexpr int SecondsPlayed = 130;
constexpr int SecondsBetweenRounds = 10;

void WriteFullStore(const std::filesystem::path& file, int people) {
  const TempFolder data;
  // A save gets the game past its tutorial.
  data.Write(".Save/SaveFile.es3", NewStoreSave);
  const World world({.DataPath = data.Path(), .WallClock = [] { return WallClock; }});
  SetUpGame({});
  Scenes::Load(SceneIndex::Store);
  PlayerBot player;
  player.WaitUntil([] { return GameManager::Instance && GameManager::Instance->IsGamePlay; }, 3);

  FullStore::Build();
  FullStore::HireStaff();
  for (int second = 1; second <= SecondsPlayed; ++second) {
    FullStore::Admit(people * std::min(second, SecondsToFill) / SecondsToFill);
    if (second % SecondsBetweenRounds == 0) FullStore::Tend();
    player.Wait(1);
  }
  GameManager::Instance->Save();
  SaveStore::Flush();
  std::filesystem::copy_file(SaveStore::FilePath(), file, std::filesystem::copy_options::overwrite_existing);
}

}  // namespace
}  // namespace kelvaro

int main(int argc, char** argv) {
  std::filesystem::path file;
  int people = 100;
  CLI::App flags("Writes the save of a store that has everything.");
  flags.add_option("file", file, "Where the save goes")->required();
  flags.add_option("--people", people, "How many customers it holds")->check(CLI::Range(50, 999));
  CLI11_PARSE(flags, argc, argv);
  try {
    kelvaro::WriteFullStore(file, people);
    return 0;
  } catch (const std::exception& failure) {
    fmt::print(stderr, "full_store: {}\n", failure.what());
    return 1;
  }
}
