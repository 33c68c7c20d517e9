// What playing, saving, loading and building the path graph cost, without drawing.
#include <fmt/format.h>
#include <sys/resource.h>

#include <algorithm>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/Scenes.h"
#include "engine/navigation/BareCrowd.h"
#include "engine/navigation/PathGraph.h"
#include "game/Layers.h"
#include "game/Scripts/Manager/GameManager.h"
#include "tools/bench/Bench.h"
#include "tools/bench/BusyStore.h"

namespace kelvaro::bench {
namespace {

constexpr int FewPeople = 100;
constexpr int ManyPeople = 999;
constexpr int MeasuredSeconds = 30;
constexpr int BareCrowdSteps = 400;
constexpr int Saves = 15;
constexpr int Scans = 5;
constexpr int Patches = 60;
constexpr int DestroyedChildren = 4000;
constexpr int Destructions = 5;
/// Played with the children alive before they are destroyed, to know what a frame of the store costs without
/// destroying. Nine frames hold both those with a physics step and those without.
constexpr int FramesBeforeDestroying = 9;
constexpr int LooseBoxes = 100;
/// Long enough for the boxes to land and for the crowd to find its way round them.
constexpr int SettlingSeconds = 10;
const Vec3 PlacedSize{2};

/// Holds one routine for as long as it lives, as a customer holds the step it is at.
struct Waiter : Component {
  Routine Wait() { co_await Seconds(1e6F); }
};

/// The milliseconds that a second of the game costs.
double SecondCost(const Played& played) {
  return Mean(played.All) * BusyStore::FramesPerSecond;
}

/// Reports the slow frames and the autosave, and gives the frames.
Played MeasureTrade(BusyStore& store, int people) {
  Played played = store.Play(MeasuredSeconds);
  Report(fmt::format("frame_p99_ms_{}", people), Percentile(played.All, 99));

  // With frames between them, as in the game, so that no save finds the caches warmed by the last.
  std::vector<double> saves;
  for (int save = 0; save < Saves; ++save) {
    for (int frame = 0; frame < BusyStore::FramesPerSecond / 10; ++frame) store.PlayFrame();
    saves.push_back(Milliseconds([] { GameManager::Instance->Save(); }));
  }
  Report(fmt::format("autosave_ms_{}", people), Median(saves));
  return played;
}

/// Stands a block somewhere on a shop's floor, and times the graph taking it in.
double PatchGraph() {
  const auto isFloor = [](const BoxCollider& collider) { return collider.GetNode().Tag == Layers::FloorTag; };
  const Node& shop = Random::Pick(GameManager::Instance->ShopManagerList)->GetNode();
  const Bounds floor = shop.FindIf<BoxCollider>(isFloor)->WorldBounds();
  Node& block = Scenes::Root().AddChild(
      "Block", {Random::Range(floor.Min.x, floor.Max.x), PlacedSize.y / 2, Random::Range(floor.Min.z, floor.Max.z)});
  block.Layer = Layers::Facility;
  const Bounds bounds = block.Add<BoxCollider>(PlacedSize).WorldBounds();
  const auto patch = [&] {
    PathGraph::Active->UpdateGraph(bounds);
    PathGraph::Active->ApplyUpdates();
  };
  const double spent = Milliseconds(patch);
  block.Destroy();
  patch();
  return spent;
}

void MeasureGraph() {
  Report("graph_scan_ms", Median(Sample(Scans, [] { PathGraph::Active->Scan(); })));
  std::vector<double> patches(Patches);
  std::ranges::generate(patches, PatchGraph);
  // An object may touch from one to four tiles; the figure is for the bad places.
  Report("graph_patch_ms", Percentile(patches, 90));
}

/// What a frame like `frame` costs, from those of `before` that took as many physics steps and did not save.
double UsualCost(const std::vector<FrameTime>& before, const FrameTime& frame) {
  std::vector<double> alike;
  for (const FrameTime& other : before) {
    if (!other.Saved && other.Steps == frame.Steps) alike.push_back(other.Milliseconds);
  }
  return Median(alike);
}

/// Destroys many children that each hold a routine, as a load clears the customers, beside the routines of the
/// store in play. Their nodes are freed and their ended routines dropped in the next frame, so that frame is timed
/// too, less what such a frame costs without them. Nothing when the game saved in that frame.
std::optional<double> DestroyChildren(BusyStore& store) {
  Node& parent = Scenes::Root().AddChild("Children");
  for (int child = 0; child < DestroyedChildren; ++child) {
    Waiter& waiter = parent.AddChild("Child").Add<Waiter>();
    waiter.Start(waiter.Wait());
  }
  std::vector<FrameTime> before(FramesBeforeDestroying);
  std::ranges::generate(before, [&] { return store.PlayFrame(); });
  const double destroying = Milliseconds([&] { parent.DestroyChildren(); });
  const FrameTime freeing = store.PlayFrame();
  parent.Destroy();
  if (freeing.Saved) return std::nullopt;
  return destroying + freeing.Milliseconds - UsualCost(before, freeing);
}

/// Each destruction has frames of its own before it, so that no two are freed in the same frame.
double MeasureDestroying(BusyStore& store) {
  std::vector<double> destructions;
  while (std::ssize(destructions) < Destructions) {
    if (const auto spent = DestroyChildren(store)) destructions.push_back(*spent);
  }
  return Median(destructions);
}

double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024;
}

double MeasureFew() {
  BusyStore store(FewPeople);
  const double cost = SecondCost(MeasureTrade(store, FewPeople));
  MeasureGraph();
  return cost;
}

/// Reports the rows of the crowd, and gives the milliseconds that a second of bare DetourCrowd costs with as many.
double MeasureMany(double fewCost) {
  BusyStore store(ManyPeople);
  const Played played = MeasureTrade(store, ManyPeople);
  Report("frame_p99_ms_999_no_save", Percentile(played.Unsaved, 99));
  const double manyCost = SecondCost(played);
  const double bareCost = TimeBareCrowd(ManyPeople, BareCrowdSteps) / Time::FixedDelta;
  Report("crowd_ratio_999", manyCost / bareCost);
  Report("growth_999_over_100", (manyCost / ManyPeople) / (fewCost / FewPeople));
  Report("load_ms_999", store.Open());
  // Before the children below are made, which are the measure's own and no part of the game.
  Report("rss_mb_999", PeakMegabytes());
  Report(fmt::format("destroy_ms_{}", DestroyedChildren), MeasureDestroying(store));
  return bareCost;
}

/// The same store with boxes lying where its customers walk, set against the same bare crowd.
void MeasureBoxes(double bareCost) {
  BusyStore store(ManyPeople);
  store.DropBoxes(LooseBoxes);
  store.Play(SettlingSeconds);
  const Played played = store.Play(MeasuredSeconds);
  Report("frame_p99_ms_999_boxes", Percentile(played.All, 99));
  Report("frame_p99_ms_999_boxes_no_save", Percentile(played.Unsaved, 99));
  Report("crowd_ratio_999_boxes", SecondCost(played) / bareCost);
}

}  // namespace

void SimulationFigures() {
  MeasureBoxes(MeasureMany(MeasureFew()));
}

}  // namespace kelvaro::bench
