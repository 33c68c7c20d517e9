/*
 * Leaves the store to its staff for three days and checks that the work gets done, that nobody
 * walks on without arriving, and that restocking is paid for. WorkLog compares the store with how
 * it stood at the previous look and turns the differences into counts of jobs. A last, separate
 * test takes one order from delivery to the shelf by the bot's hands.
 */
#include <algorithm>
#include <map>

#include "game/Scripts/Manager/ExpressageManager.h"
#include "game/Scripts/NPC/Worker.h"
#include "game/Scripts/SaveObjectClass/DiningTable.h"
#include "game/Scripts/SaveObjectClass/PickupCounter.h"
#include "game/Scripts/SaveObjectClass/Placed.h"
#include "game/Scripts/SaveObjectClass/Rubbish.h"
#include "game/Scripts/SaveObjectClass/Shelf.h"
#include "game/Scripts/SaveObjectClass/StockClerkClass.h"
#include "game/Scripts/UI/Pad/PadUI.h"
#include "tests/support/store/FullStore.h"
#include "tests/support/store/HandsFixture.h"

namespace kelvaro {
namespace {

/// Counts the staff's work from how the store changes. With no player, nobody else fills or cleans anything.
class WorkLog {
 public:
  std::map<std::string, int> Jobs;
  int GoodsCost = 0;

  void Look() {
    for (const auto& shop : GameManager::Instance->ShopManagerList) {
      for (const auto& shelf : PlacedUnder<Shelf>(*shop->SaveObjectRoot)) {
        for (const auto& slot : shelf->ShelfPoints) {
          const int added = Rise(*slot, slot->Capacity.x, shop->FileName + " shelves");
          const auto* goods = GameManager::TryGetDataObject_Item(slot->ItemName);
          // The unit price is rounded down, so 100 gold for 8 units counts as 12 each. The total
          // is therefore a lower bound for what was spent.
          GoodsCost += added * (goods->Gold / goods->Quantity);
        }
      }
      for (const auto& table : PlacedUnder<DiningTable>(*shop->SaveObjectRoot)) {
        // A clean table is level 1 and a dirty one 0, so cleaning shows up as a rise.
        Rise(*table, table->IsDirty() ? 0 : 1, shop->FileName + " tables");
      }
      for (const auto& counter : PlacedUnder<PickupCounter>(*shop->SaveObjectRoot)) {
        Rise(*counter, counter->Food_1Activate + counter->Food_2Activate, "meals");
      }
    }
    // A handle that has become null stands for litter removed since the last look. Count before
    // refreshing the list, or the null handles would be lost.
    Jobs["litter"] += static_cast<int>(std::ranges::count(_litter, nullptr, &Handle<Rubbish>::Get));
    _litter = PlacedUnder<Rubbish>(*GameManager::Instance->SaveObjectRoot);
  }

 private:
  // The first sight of a fixture only records its level. Levels of 3, 1 and 4 return 0, 0 and 3,
  // and the last counts as one job whatever its size. Adding 0 still creates the entry, so a job
  // that is never done fails the test instead of going unnoticed.
  int Rise(const Component& fixture, int level, const std::string& job) {
    int& last = _levels.try_emplace(&fixture, level).first->second;
    const int rise = std::max(0, level - std::exchange(last, level));
    Jobs[job] += rise > 0 ? 1 : 0;
    return rise;
  }

  std::map<const Component*, int> _levels;
  std::vector<Handle<Rubbish>> _litter;
};

class LongStaffedStore : public StoreTest {};

TEST_F(LongStaffedStore, RunsForThreeDaysWithNoPlayer) {
  constexpr int SecondsPerDay = 720;
  /// Longer than the walk across the whole mall.
  constexpr int LongestWalk = 45;
  OpenStore(Json::ReadFile(FullStore::SaveFile()).Dump());
  const auto workers = Scenes::Root().FindAll<Worker>();
  ASSERT_EQ(workers.size(), Scenes::Root().FindAll<StockClerkClass>().size());
  const int firstDay = Game().Day;
  std::vector<int> walkedFor(workers.size());

  for (int day = 1; day <= 3; ++day) {
    WorkLog log;
    int spent = 0;
    for (int tick = 0; tick < 2 * SecondsPerDay; ++tick) {
      const int before = Game().Expenditure;
      for (int frame = 0; frame < 25; ++frame) {
        Frames(1);
        for (std::size_t i = 0; i < workers.size(); ++i) {
          // Counts frames of unbroken walking and starts again at 0 whenever the worker wants to
          // stand still. The count carries over midnight.
          walkedFor[i] = IsZero(workers[i]->_AnimalAnimator->Agent->DesiredVelocity()) ? 0 : walkedFor[i] + 1;
        }
      }
      ASSERT_LT(static_cast<float>(std::ranges::max(walkedFor)) * FrameTime, LongestWalk);
      // Summed tick by tick, with a fall in Expenditure taken as 0, so that a reset does not
      // cancel what was spent earlier.
      spent += std::max(0, Game().Expenditure - before);
      log.Look();
    }
    // Midnight has come once, and left the settlement open.
    PadUI::Instance->ClosePad();
    EXPECT_EQ(Game().Day, firstDay + day);
    for (const auto& [job, times] : log.Jobs) EXPECT_GT(times, 0) << job << " on day " << day;
    EXPECT_GE(spent, log.GoodsCost);
    EXPECT_LT(PlacedUnder<Rubbish>(*Game().SaveObjectRoot).size(), 20);
  }
}

using AnOrder = HandsFixture;

TEST_F(AnOrder, IsDeliveredPickedUpAndShelvedByTouch) {
  ExpressageManager::Instance->Order(*GameManager::TryGetDataObject_Item(Shampoo));
  ASSERT_TRUE(Bot.WaitUntil([] { return !Boxes().empty(); }, 15));
  Bot.Wait(1);
  ASSERT_TRUE(Bot.Fetch(Boxes().front()));
  EXPECT_EQ(Bot.Stock(Shop(Supermarket).SaveObjectRoot->Find<Shelf>()->ShelfPoints.back(), 3), 3);
}

}  // namespace
}  // namespace kelvaro
