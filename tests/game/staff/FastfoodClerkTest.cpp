/*
 * Observes a fast food clerk who clears tables, refills the machines for gold and then carries
 * meals to the counter. SetUp leases the shop and places a grill, a fryer, a drink dispenser and a
 * counter, which the tests fill, empty or destroy while the clerk works. Progress is read from the
 * machines' slots, the plate in the clerk's hands and the two places on the counter.
 */
#include <algorithm>

#include "game/Scripts/NPC/StockClerk_Fastfood.h"
#include "game/Scripts/SaveObjectClass/Beverage.h"
#include "game/Scripts/SaveObjectClass/Cooker.h"
#include "game/Scripts/SaveObjectClass/DiningTable.h"
#include "game/Scripts/SaveObjectClass/PickupCounter.h"
#include "tests/support/store/StaffFixture.h"

namespace kelvaro {
namespace {

class FastfoodClerk : public StaffFixture {
 protected:
  void SetUp() override {
    // The base has to set up the store first, since the shop is leased and furnished in it.
    StaffFixture::SetUp();
    Lease(Fastfood);
    Grill = Place("汉堡机", Fastfood, {3, 0, -7}).Get<Hamburger>();
    Fryer = Place("薯条机", Fastfood, {1, 0, -7}).Get<Chips>();
    Dispenser = Place("饮料机", Fastfood, {-1, 0, -7}).Get<Beverage>();
    Counter = Place("取餐台", Fastfood, {0, 0, -4}).Get<PickupCounter>();
  }

  void CookEverything() {
    // Progress equal to the maximum time marks a finished piece, so the clerk need not wait for
    // cooking.
    std::ranges::fill(Grill->FoodProgress, Grill->FoodMaxTime);
    std::ranges::fill(Fryer->FoodProgress, Fryer->FoodMaxTime);
    Dispenser->AddBeverage();
  }

  static Handle<StockClerk_Fastfood> HireClerk() { return Hire<StockClerk_Fastfood>(StationOf(Fastfood), 3); }
  // A slot that has been served from holds EmptySlot, which differs from the 0 of a piece that has
  // just begun to cook.
  static auto Taken(const Cooker* cooker) { return std::ranges::count(cooker->FoodProgress, Cooker::EmptySlot); }

  Handle<Hamburger> Grill;
  Handle<Chips> Fryer;
  Handle<Beverage> Dispenser;
  Handle<PickupCounter> Counter;
};

TEST_F(FastfoodClerk, ClearsThenRefillsThenServes) {
  const Handle<DiningTable> table = Place("快餐双人桌", Fastfood, {-4, 0, -3}).Get<DiningTable>();
  // Leaves the table dirty, which gives the clerk something to clear first.
  table->HideFood(0);
  const int gold = Game().Gold;
  const auto clerk = HireClerk();

  // Gives the gold spent by the time the condition holds, or -1 if 30 seconds pass, a value that
  // none of the expected sums has.
  const auto spentWhen = [&](auto done) { return PlayUntil(done, 30) ? gold - Game().Gold : -1; };
  EXPECT_EQ(spentWhen([&] { return !table->IsDirty(); }), 0);
  // The refills cost 150, 120 and 100 in this order, so the total climbs from 150 to 270 and 370.
  // Serving adds no cost.
  EXPECT_EQ(spentWhen([&] { return !Grill->HasRoom(); }), 150);
  EXPECT_EQ(spentWhen([&] { return !Fryer->HasRoom(); }), 150 + 120);
  EXPECT_EQ(spentWhen([&] { return !Dispenser->HasRoom(); }), 150 + 120 + 100);
  EXPECT_EQ(spentWhen([&] { return Counter->Food_1Activate; }), 370);
  EXPECT_EQ(spentWhen([&] { return Counter->Food_2Activate; }), 370);

  // Both places on the counter are taken, so in this extra time no third meal may be started: each
  // machine stays at two portions used.
  Play(15);
  EXPECT_EQ(Taken(Grill), 2);
  EXPECT_EQ(Taken(Fryer), 2);
  EXPECT_FLOAT_EQ(Dispenser->BeverageProgress[0], 0.8f);
  EXPECT_FALSE(clerk->_FoodPlate->ActiveSelf() || Counter->StockClerkTarget);
}

TEST_F(FastfoodClerk, ARefillStaysWhenItsChargeIsRefused) {
  // The gold is less than the 150 that the grill's refill costs. The refill still happens, nothing
  // is deducted and no notice appears.
  Game().Gold = 99;
  HireClerk();
  ASSERT_TRUE(PlayUntil([&] { return !Grill->HasRoom(); }, 30));
  EXPECT_EQ(Game().Gold, 99);
  EXPECT_TRUE(Notices().empty());
}

TEST_F(FastfoodClerk, AnUnfinishedMealLosesWhatWasTaken) {
  CookEverything();
  const auto clerk = HireClerk();
  // At this moment the burger is on the plate and the fries have not been taken, which explains
  // the counts of 1 and 0 below.
  ASSERT_TRUE(PlayUntil([&] { return clerk->_FoodPlate_Food3->ActiveSelf(); }, 30));
  Dispenser->DestroyNode();
  ASSERT_TRUE(PlayUntil([&] { return !clerk->_FoodPlate->ActiveSelf(); }, 30));
  EXPECT_EQ(Taken(Grill), 1);
  EXPECT_EQ(Taken(Fryer), 0);
  EXPECT_FALSE(Counter->Food_1Activate || Counter->StockClerkTarget);

  ASSERT_TRUE(PlayUntil([&] { return clerk->_FoodPlate->ActiveSelf(); }, 30));
  // The counter goes as soon as the next plate appears, before a second burger leaves the grill,
  // so the count stays at 1.
  Counter->DestroyNode();
  Frames(2);
  EXPECT_FALSE(clerk->_FoodPlate->ActiveSelf());
  EXPECT_EQ(Taken(Grill), 1);
}

TEST_F(FastfoodClerk, WaitsAtItsStationUntilABurgerIsDone) {
  CookEverything();
  // The burgers are present but unfinished, while fries and drinks are ready, so the grill alone
  // holds up the meal.
  std::ranges::fill(Grill->FoodProgress, 0);
  const auto clerk = HireClerk();
  // No plate may appear while the burgers cook. The meal then has to reach the counter within the
  // next 20 seconds.
  EXPECT_FALSE(PlayUntil([&] { return clerk->_FoodPlate->ActiveSelf(); }, 8));
  EXPECT_TRUE(PlayUntil([&] { return Counter->Food_1Activate; }, 20));
}

}  // namespace
}  // namespace kelvaro
