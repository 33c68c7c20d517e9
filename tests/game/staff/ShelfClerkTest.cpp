/*
 * Plays a running shop and checks which slots a hired clerk refills, in what order, and what that
 * costs. The fixture empties the supermarket and adds one rack, Stock sets the rack's slots, and
 * WatchTrip plays through one trip and returns the indices that became full. The clerk's box is
 * the signal throughout: active means a trip is under way, hidden means it has ended.
 */
#include "game/Scripts/NPC/ShelfClerk.h"

#include <algorithm>

#include "game/Scripts/SaveObjectClass/DiningTable.h"
#include "game/Scripts/SaveObjectClass/Shelf.h"
#include "tests/support/store/StaffFixture.h"

namespace kelvaro {
namespace {

using testing::ElementsAre;

class ShelfClerks : public StaffFixture {
 protected:
  static constexpr int UnitCost = 18;

  void SetUp() override {
    StaffFixture::SetUp();
    // Other slots must hold no goods, or the clerk could spend trips and gold on them and upset
    // the expected order and sums.
    for (const auto& slot : Shop(Supermarket).SaveObjectRoot->FindAll<ShelfPoint>()) slot->RemoveAllItem();
    Rack = Place("超市大型货架", Supermarket, {2, 0, -6}).Get<Shelf>();
  }

  /// The rack's first slots, holding these numbers of units.
  std::vector<Handle<ShelfPoint>> Stock(const std::vector<int>& units) {
    std::vector<Handle<ShelfPoint>> slots;
    for (const int count : units) {
      slots.push_back(Rack->ShelfPoints.at(slots.size()));
      // Adding 0 units still names the goods, so the slot counts as sold out and gets refilled.
      slots.back()->AddItem(*GameManager::TryGetDataObject_Item(Shampoo), count);
    }
    return slots;
  }

  static bool IsFull(const ShelfPoint* slot) { return slot->Capacity.x == slot->Capacity.y; }

  /// The slots that the clerk's next trip fills, in order.
  static std::vector<int> WatchTrip(Handle<ShopClerk> clerk, const std::vector<Handle<ShelfPoint>>& slots) {
    EXPECT_TRUE(PlayUntil([&] { return clerk->Box->ActiveSelf(); }, 30));
    std::vector<int> filled;
    std::vector<bool> full;
    // Slots that start full are marked here, so they are not reported as filled by this trip.
    std::ranges::transform(slots, std::back_inserter(full), IsFull);
    // Runs at each poll and records as it goes, so the result is in filling order. The box is
    // checked last, so that a slot filled as the box vanishes still counts.
    const auto tripOver = [&] {
      for (int i = 0; i < std::ssize(slots); ++i) {
        if (full[i] || !IsFull(slots[i])) continue;
        full[i] = true;
        filled.push_back(i);
        EXPECT_LT(Apart(clerk->Position(), slots[i]->_Shelf->GetInteractivePos(*slots[i])), 0.7f);
      }
      return !clerk->Box->ActiveSelf();
    };
    EXPECT_TRUE(PlayUntil(tripOver, 60));
    return filled;
  }

  Handle<Shelf> Rack;
};

TEST_F(ShelfClerks, RefillSoldOutSlotsFirstThenTheNeediestAndPayForThem) {
  const int places = Stock({0})[0]->Capacity.y;
  const auto slots = Stock({0, places / 2, 1, places / 2 + 1, 0});
  const int gold = Game().Gold;
  const auto clerk = Hire<ShopClerk>(StationOf(Supermarket), 2);

  // Empty slots come first, then the one with a single unit; three slots end the trip, and the
  // half-full one waits for the next.
  EXPECT_THAT(WatchTrip(clerk, slots), ElementsAre(4, 0, 2));
  EXPECT_THAT(WatchTrip(clerk, slots), ElementsAre(1));
  Play(15);
  EXPECT_FALSE(IsFull(slots[3]));
  // With 10 places, slots 4 and 0 take 10 units each, slot 2 takes 9 and slot 1 takes 5: 34, which
  // is 4 * 10 - 5 - 1.
  EXPECT_EQ(gold - Game().Gold, UnitCost * (4 * places - places / 2 - 1));
  EXPECT_LT(Apart(clerk->Position(), StationOf(Supermarket).SpawnPoint->Position()), 0.2f);
}

TEST_F(ShelfClerks, ADearerGradeIsDoneSooner) {
  double before = 1000;
  for (const int grade : {1, 2, 3}) {
    // Slots that the previous grade filled would end the wait at once.
    for (const auto& slot : Rack->ShelfPoints) slot->RemoveAllItem();
    const auto slots = Stock({0, 0, 0, 0});
    Hire<ShopClerk>(StationOf(Supermarket), grade);
    const double start = Time::Now();
    ASSERT_TRUE(PlayUntil([&] { return std::ranges::all_of(slots, IsFull); }, 100));
    EXPECT_LT(Time::Now() - start, before * 0.75);
    before = Time::Now() - start;
  }
}

TEST_F(ShelfClerks, WithoutGoldTheTripIsWalkedAndNothingChanges) {
  const auto slots = Stock({0, 0});
  // Pays for one unit while both slots need their full capacity, so a partial refill would show in
  // the gold.
  Game().Gold = UnitCost;
  EXPECT_THAT(WatchTrip(Hire<ShopClerk>(StationOf(Supermarket), 3), slots), ElementsAre());
  EXPECT_THAT(Notices(), ElementsAre("金币不足无法补货！", "金币不足无法补货！"));
  EXPECT_EQ(Game().Gold, UnitCost);
  EXPECT_FALSE(slots[0]->StockClerkTarget || slots[1]->StockClerkTarget);
}

TEST_F(ShelfClerks, TwoNeverTakeTheSameSlotAndADismissalFreesItsClaim) {
  const Handle<ShelfPoint> slot = Stock({0})[0];
  const auto first = Hire<ShopClerk>(StationOf(Supermarket), 1);
  const auto second = Hire<ShopClerk>(AddStation(Supermarket, {-4, 0, -7}), 1);
  const Vec3 home = second->Position();

  ASSERT_TRUE(PlayUntil([&] { return first->Box->ActiveSelf(); }, 10));
  Play(3);
  EXPECT_EQ(slot->StockClerkTarget, &first->GetNode());
  EXPECT_FALSE(second->Box->ActiveSelf());
  EXPECT_LT(Apart(second->Position(), home), 0.2f);

  StationOf(Supermarket).Dismissal();
  EXPECT_FALSE(slot->StockClerkTarget);
  EXPECT_THAT(WatchTrip(second, {slot}), ElementsAre(0));
}

TEST_F(ShelfClerks, AShelfThatGoesDuringTheWalkOrTheWaitEndsTheTripUnpaid) {
  const auto clerk = Hire<ShopClerk>(StationOf(Supermarket), 2);
  const int gold = Game().Gold;
  for (const bool arrived : {false, true}) {
    Stock({0, 0});
    ASSERT_TRUE(PlayUntil([&] { return clerk->Box->ActiveSelf(); }, 20));
    if (arrived) PlayUntil([&] { return clerk->_AnimalAnimator->Agent->ReachedEndOfPath(); }, 20);
    Play(0.5f);
    Rack->DestroyNode();
    // During the walk the trip must end almost at once; a clerk already waiting at the shelf gets
    // 2 seconds.
    EXPECT_TRUE(PlayUntil([&] { return !clerk->Box->ActiveSelf(); }, arrived ? 2 : 0.1f));
    EXPECT_EQ(Game().Gold, gold);
    Rack = Place("超市大型货架", Supermarket, {2, 0, -6}).Get<Shelf>();
  }
}

TEST_F(ShelfClerks, TheDessertClerkClearsTablesBeforeItRestocks) {
  constexpr int Dessert = StockClerk_Dessert::ShopIndex;
  Lease(Dessert);
  const Handle<ShelfPoint> slot = Place("甜品展示柜", Dessert, {-2, 0, -6}).Find<ShelfPoint>();
  slot->AddItem(*GameManager::TryGetDataObject_Item("甜甜圈"), 0);
  const auto clerk = Hire<ShopClerk>(StationOf(Dessert), 3);
  EXPECT_THAT(WatchTrip(clerk, {slot}), ElementsAre(0));

  const Handle<DiningTable> table = Place("甜品圆桌", Dessert, {-2, 0, -3}).Get<DiningTable>();
  table->HideFood(1);
  slot->AddItem(-slot->Capacity.y);
  // Stops at whichever comes first, a clean table or a raised box; the next check then proves the
  // order.
  ASSERT_TRUE(PlayUntil([&] { return !table->IsDirty() || clerk->Box->ActiveSelf(); }, 30));
  EXPECT_FALSE(clerk->Box->ActiveSelf());
  EXPECT_LT(Apart(clerk->Position(), table->GetInteractivePos(0)), 0.3f);
  EXPECT_FALSE(table->StockClerkTarget);
  EXPECT_EQ(TimesPlayed("Clear"), 0);
  EXPECT_THAT(WatchTrip(clerk, {slot}), ElementsAre(0));
}

}  // namespace
}  // namespace kelvaro
