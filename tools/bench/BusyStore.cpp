/*
 * Runs the whole game on a copy of a full save and times its frames. The constructor puts the save
 * in place, opens the scene, fills the store in coarse frames and checks that enough customers are
 * shopping. After that PlayFrame times single frames, and Play strings them together and repeats
 * the check. The game's managers are reached through static instances, so the scene has to be open
 * before customers are counted or admitted.
 */
#include "tools/bench/BusyStore.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>

#include "engine/core/Scenes.h"
#include "engine/core/Time.h"
#include "engine/data/SaveStore.h"
#include "game/SceneIndex.h"
#include "game/Scripts/Manager/ClientManager.h"
#include "game/Scripts/Manager/GameManager.h"
#include "game/Scripts/NPC/AnimalAnimator.h"
#include "game/Scripts/NPC/Client/ClientCharacter.h"
#include "game/Scripts/SaveObjectClass/BoxRule.h"
#include "game/Scripts/SaveObjectClass/PackageBox.h"
#include "scenes/Setup.h"
#include "scenes/hands/LooseObjects.h"
#include "tests/support/store/FullStore.h"
#include "tools/bench/Bench.h"

namespace kelvaro::bench {
namespace {

constexpr float FrameSeconds = 1.0f / BusyStore::FramesPerSecond;
// In frames: 5 * 90 = 450.
constexpr int LongestOpening = 5 * BusyStore::FramesPerSecond;

/// Newcomers arrive over about the length of a trip, so that they do not go round the store as one wave.
constexpr int ArrivalSeconds = 80;
constexpr int WarmUpSeconds = 110;
// Coarser than the measured frames, so the warm-up takes 110 * 10 = 1100 frames instead of 9900.
constexpr int WarmUpFramesPerSecond = 10;
/// The others are on their way in or out.
constexpr double LeastShareShopping = 1.0 / 3;

/// How far ahead of a customer a box is dropped, from how high, and how far at least from the last one.
constexpr float DropAhead = 1.2f;
constexpr float DropHeight = 0.3f;
constexpr float BoxesApart = 1.5f;

/// Whether a player could put a box down there.
bool Fits(Vec3 foot, Quat rotation) {
  const Vec3 half = PackageBoxSize / 2.0f;
  return BoxRule::Fits({foot + WorldUp * (half.y + DropHeight), half, rotation});
}

}  // namespace

void Played::Add(FrameTime frame) {
  All.push_back(frame.Milliseconds);
  if (!frame.Saved) Unsaved.push_back(frame.Milliseconds);
}

// The data folder is declared before the world, so it exists when the world takes its path, and it
// is removed only after the world is gone. The save is copied in before Open loads the scene.
BusyStore::BusyStore(int people) : _world({.DataPath = _data.Path()}), _people(people) {
  std::filesystem::create_directories(SaveStore::FilePath().parent_path());
  std::filesystem::copy(FullStore::SaveFile(), SaveStore::FilePath());
  SetUpGame({});
  Open();
  WarmUp();
  CheckTrade();
}

double BusyStore::Open() {
  SaveStore::Flush();
  Scenes::Load(SceneIndex::Store);
  // This first frame after the load is left out of the time that is returned.
  _world.Frame(FrameSeconds);
  double spent = 0;
  for (int frame = 0; !GameManager::Instance->IsGamePlay; ++frame) {
    if (frame == LongestOpening) throw std::runtime_error("the store does not open");
    spent += Milliseconds([&] { _world.Frame(FrameSeconds); });
  }
  return spent;
}

FrameTime BusyStore::PlayFrame() {
  // Comes due before frames 0, 90, 180 and so on, ahead of the timed call. The counter runs on
  // across calls, so single frames and whole runs share the same beat of once a second.
  if (_frames++ % FramesPerSecond == 0) Hold(_people);
  // Both counters are read before the frame and compared after it, which tells whether this very
  // frame saved and how many physics steps it took.
  const std::uint64_t saves = SaveStore::Commits();
  const std::uint64_t steps = Time::StepCount();
  const double spent = Milliseconds([&] { _world.Frame(FrameSeconds); });
  return {.Milliseconds = spent, .Saved = SaveStore::Commits() != saves, .Steps = Time::StepCount() - steps};
}

Played BusyStore::Play(int seconds) {
  Played played;
  for (int frame = 0; frame < seconds * FramesPerSecond; ++frame) played.Add(PlayFrame());
  CheckTrade();
  return played;
}

void BusyStore::DropBoxes(int count) {
  std::vector<Vec3> dropped;
  const auto farFromOthers = [&](Vec3 foot) {
    // Measured along the floor only, so a difference in height does not let two boxes lie closer
    // together.
    return std::ranges::none_of(dropped, [&](Vec3 other) { return glm::length(Flat(foot - other)) < BoxesApart; });
  };
  for (const auto& customer : ClientManager::Instance->ClientCharacters) {
    const Vec3 heading = Flat(customer->_AnimalAnimator->Agent->DesiredVelocity());
    if (std::ssize(dropped) == count) return;
    // A customer who stands still has no direction, and a zero vector cannot be normalized below.
    if (IsZero(heading)) continue;
    const Quat rotation = Yaw(YawOf(heading));
    const Vec3 foot = customer->Position() + glm::normalize(heading) * DropAhead;
    if (!farFromOthers(foot) || !Fits(foot, rotation)) continue;
    PackageBox::Create("", 0, foot + WorldUp * DropHeight, rotation);
    dropped.push_back(foot);
  }
  throw std::runtime_error(fmt::format("found room for only {} of the {} boxes", dropped.size(), count));
}

void BusyStore::WarmUp() {
  const int present = ClientManager::Instance->ActiveCustomers();
  for (int second = 1; second <= WarmUpSeconds; ++second) {
    // Rises in a straight line from the customers already there. With 20 present and 100 wanted,
    // second 40 holds 20 + 80 * 40 / 80 = 60. Multiplying before dividing keeps the whole-number
    // division from losing the slope. From second 80 on the full number is held, which leaves 30
    // seconds for the last arrivals to spread out.
    Hold(present + (_people - present) * std::min(second, ArrivalSeconds) / ArrivalSeconds);
    for (int frame = 0; frame < WarmUpFramesPerSecond; ++frame) _world.Frame(1.0f / WarmUpFramesPerSecond);
  }
}

void BusyStore::Hold(int people) {
  FullStore::Tend();
  FullStore::Admit(people);
  // A full mood would move the count.
  ClientManager::Instance->Positive = 0;
}

// Stops the benchmark when the store is too quiet for its figures to mean much. For 100 people it
// wants at least 100 customers, and 34 of them with a target shop, since 33 is below 33.3.
void BusyStore::CheckTrade() const {
  const auto& customers = ClientManager::Instance->ClientCharacters;
  const auto shopping = std::ranges::count_if(customers, [](const auto& one) { return one->TargetShop != nullptr; });
  if (std::ssize(customers) < _people || static_cast<double>(shopping) < LeastShareShopping * _people) {
    throw std::runtime_error(fmt::format("wanted {} customers, but there are {}, and {} of them are shopping", _people,
                                         customers.size(), shopping));
  }
}

}  // namespace kelvaro::bench
