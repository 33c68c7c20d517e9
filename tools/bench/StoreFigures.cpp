// What playing, saving and loading cost in the full store, without drawing.
#include <fmt/format.h>

#include "engine/core/Scenes.h"
#include "engine/data/SaveStore.h"
#include "game/SceneIndex.h"
#include "game/Scripts/Manager/ClientManager.h"
#include "game/Scripts/Manager/GameManager.h"
#include "scenes/Setup.h"
#include "tests/support/TempFolder.h"
#include "tests/support/store/FullStore.h"
#include "tools/bench/Bench.h"

namespace kelvaro::bench {
namespace {

constexpr int FramesPerSecond = 90;
/// For the newcomers to spread through the store.
constexpr int WarmUpSeconds = 40;
constexpr int MeasuredSeconds = 20;
constexpr int Saves = 15;

void PlayFrame() {
  World::Current().Frame(1.0f / FramesPerSecond);
}

/// Gives the work from the built scene to the start of play: loading the save and scanning the path graph.
double OpenStore() {
  Scenes::Load(SceneIndex::Store);
  PlayFrame();
  double spent = 0;
  while (!GameManager::Instance->IsGamePlay) spent += Milliseconds(PlayFrame);
  return spent;
}

/// The times of the frames, with the shops kept in stock and the people count held.
std::vector<double> Trade(int people, int seconds) {
  std::vector<double> frames;
  for (int second = 0; second < seconds; ++second) {
    FullStore::Tend();
    FullStore::Admit(people);
    ClientManager::Instance->Positive = 0;
    std::ranges::copy(Sample(FramesPerSecond, PlayFrame), std::back_inserter(frames));
  }
  return frames;
}

void Measure(int people) {
  const TempFolder data;
  const World world({.DataPath = data.Path()});
  std::filesystem::create_directories(SaveStore::FilePath().parent_path());
  std::filesystem::copy(FullStore::SaveFile(), SaveStore::FilePath());
  SetUpGame({});
  OpenStore();

  Trade(people, WarmUpSeconds);
  const std::vector<double> frames = Trade(people, MeasuredSeconds);
  Report(fmt::format("frame_ms_{}", people), Mean(frames));
  Report(fmt::format("frame_p99_ms_{}", people), Percentile(frames, 99));
  Report(fmt::format("autosave_ms_{}", people), Median(Sample(Saves, [] { GameManager::Instance->Save(); })));
  SaveStore::Flush();
  Report(fmt::format("load_ms_{}", people), OpenStore());
}

}  // namespace

void StoreFigures() {
  for (const int people : {100, 999}) Measure(people);
}

}  // namespace kelvaro::bench
