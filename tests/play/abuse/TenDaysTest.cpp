/*
 * Plays ten game days in a store full of staff and watches for two things: somebody who gets
 * stuck, and anything that piles up. `PlayDay` runs the world second by second, lets the watch
 * look round after each and folds the gauges into the peaks it was handed. The first five days and
 * the last five have separate peaks, compared at the end, so a leak shows as growth between the
 * halves.
 */
#include <fmt/format.h>
#include <malloc.h>

#include <algorithm>
#include <map>

#include "engine/core/Scheduler.h"
#include "engine/navigation/PathAgent.h"
#include "game/Scripts/Manager/ClientManager.h"
#include "game/Scripts/Manager/ExpressageManager.h"
#include "game/Scripts/NPC/Client/ClientCharacter.h"
#include "game/Scripts/SaveObjectClass/PackageBox.h"
#include "game/Scripts/SaveObjectClass/StockClerkClass.h"
#include "game/Scripts/UI/Pad/PadUI.h"
#include "tests/play/abuse/AbuseTest.h"

namespace kelvaro {
namespace {

constexpr int Days = 10;
constexpr int WholeDaySeconds = 720;

/// Notices whoever has been at one thing for too long.
class StuckWatch {
 public:
  // Builds the sightings afresh, so whoever has moved on, or is gone, drops out and would start
  // again from zero.
  void Look() {
    Sightings now;
    for (const auto& agent : Scenes::Root().FindAll<PathAgent>()) {
      if (!agent->IsRunning() || !(agent->HasPath() || agent->PathPending()) || agent->ReachedEndOfPath()) continue;
      // Whole cells, so shuffling on the spot does not restart the clock: from x 3.2 to 3.9 is
      // still cell 3, while 4.0 is a new sighting.
      const glm::ivec3 cell(glm::floor(agent->Position()));
      Note(now, agent, fmt::format("{} walking at {}, {}", agent->GetNode().Name, cell.x, cell.z), LongestHoldUp);
    }
    for (const auto& customer : ClientManager::Instance->ClientCharacters) {
      Note(now, customer,
           fmt::format("{} {} {} {}", customer->UIID, customer->LastCoroutine, customer->TargetUIID, customer->SCQ.x),
           LongestStep);
    }
    // Only now, since `Note` reads the old sightings until the last customer is done.
    _last = std::move(now);
  }

 private:
  static constexpr double LongestHoldUp = 20;
  static constexpr double LongestStep = 120;

  /// Since when each has been doing what.
  using Sightings = std::map<std::pair<const Component*, std::string>, double>;

  void Note(Sightings& now, const Component* who, const std::string& doing, double longest) const {
    const auto before = _last.find({who, doing});
    // The start time is carried over while the same one does the same thing; a first sighting
    // starts now, at a duration of zero.
    const double since = now[{who, doing}] = before == _last.end() ? Time::Now() : before->second;
    EXPECT_LT(Time::Now() - since, longest) << doing;
  }

  Sightings _last;
};

double CountNodes(const Node& node) {
  double count = 1;
  for (const auto& child : node.Children()) count += CountNodes(*child);
  return count;
}

using Gauges = std::map<std::string, double>;

Gauges ReadGauges() {
  // `hblkhd` holds the big blocks that malloc maps on their own and leaves out of `uordblks`.
  const struct mallinfo2 heap = mallinfo2();
  return {{"nodes", CountNodes(World::Root())},
          {"routines", World::Use<Scheduler>().RoutineCount()},
          {"tweens", Tweens::Count()},
          {"kilobytes", (heap.uordblks + heap.hblkhd) / 1024}};
}

class LongTenDaysTest : public AbuseTest {
 protected:
  /// The day's highest readings go into `peaks`. A day shorter than a whole one has its clock put forward.
  void PlayDay(int seconds, Gauges& peaks) {
    ExpressageManager::Instance->Order(*GameManager::TryGetDataObject_Item("沐浴露"));
    const int today = Game().Day;
    for (int second = 0; Game().Day == today && !HasFailure(); ++second) {
      ASSERT_LT(second, 2 * WholeDaySeconds) << "the clock has stopped";
      if (second == seconds) std::tie(Game().Hour, Game().Minute) = std::pair(23, 58);
      Play(1);
      _watch.Look();
      for (const auto& [name, reading] : ReadGauges()) peaks[name] = std::max(peaks[name], reading);
    }
    EXPECT_GT(Game().Income, 0);
    ASSERT_TRUE(PlayUntil([] { return !PadUI::Instance->IsSettling(); }, 5));
    PadUI::Instance->ClosePad();
    // Boxes left standing would carry over into the next day.
    for (const auto& box : Game().SaveObjectRoot->FindAll<PackageBox>()) box->DestroyNode();
  }

 private:
  StuckWatch _watch;
};

TEST_F(LongTenDaysTest, WithStaffNobodyIsStuckAndNothingPilesUp) {
  OpenStore(FullStoreSave());
  Game().Gold = 1'000'000;
  const auto stations = Scenes::Root().FindAll<StockClerkClass>();
  for (const auto& station : stations) station->Spawn(Chance.Pick(station->StockClerkClasseList)->Title);

  Gauges early;
  Gauges late;
  for (int day = 0; day < Days && !HasFailure(); ++day) {
    SCOPED_TRACE(fmt::format("day {}", day));
    PlayDay(Effort(10, 40, WholeDaySeconds), day < Days / 2 ? early : late);
  }

  for (const auto& [name, peak] : late) {
    RecordProperty(name, fmt::format("{} then {}", early[name], peak));
    // A tenth more and 20 on top: an early peak of 1000 allows 1120 later, and one of 0 still
    // allows 20.
    EXPECT_LE(peak, early[name] * 1.1 + 20) << name;
  }
  // Ten orders, one a day, may leave at most four parcels in the list.
  EXPECT_LT(ExpressageManager::Instance->PackageList.size(), Days / 2U);
  for (const auto& station : stations) EXPECT_NE(station->StockClerkName, "");
}

}  // namespace
}  // namespace kelvaro
