/*
 * Exercises the food facilities directly: cooking, drinks, trays, seats and the claims of stock
 * clerks. A test puts or restores a facility, plays some time or books a place as a customer
 * would, and then reads the saved text, the visible models or the next booking. A booking yields
 * the index of the place, or -1 when none can be had.
 */
#include <array>

#include "engine/core/Time.h"
#include "game/Scripts/Interact/InteractItem.h"
#include "game/Scripts/SaveObjectClass/Beverage.h"
#include "game/Scripts/SaveObjectClass/Cooker.h"
#include "game/Scripts/SaveObjectClass/DiningTable.h"
#include "game/Scripts/SaveObjectClass/PickupCounter.h"
#include "tests/support/store/FacilityTest.h"

namespace kelvaro {
namespace {

using KitchenTest = FacilityTest;
using testing::ElementsAre;

TEST_F(KitchenTest, APortionCooksForTenStepsOfPlayAndThenLooksDone) {
  // The numbers are steps cooked per slot: 10 is done, -1 is an empty slot.
  auto& fryer = Restore<Chips>("薯条机", CookerInfo("薯条机", {10, -1, 3}));
  const auto look = [&](std::size_t slot) { return fryer.FoodMeshRenderers[slot]->Materials[0]; };
  EXPECT_EQ(look(0), fryer.FinishedFoodMaterial);
  EXPECT_FALSE(fryer.FoodMeshRenderers[1]->ActiveSelf());
  fryer.AddFood();

  // With time stopped, playing on must not cook anything.
  Time::SetScale(0);
  Play(3);
  Time::SetScale(1);
  // Half a step short of done, so the check does not fall on the edge between two steps. The
  // portion that began at 3 has stopped at 10.
  Play(9.5f);
  EXPECT_EQ(InfoOf(fryer), CookerInfo("薯条机", {10, 9, 10}));
  EXPECT_EQ(look(1), fryer.FoodMaterial);
  Play(3);
  EXPECT_EQ(InfoOf(fryer), CookerInfo("薯条机", {10, 10, 10}));
  EXPECT_EQ(look(1), fryer.FinishedFoodMaterial);

  fryer.AddAllFood();
  EXPECT_EQ(InfoOf(fryer), CookerInfo("薯条机", {10, 10, 10}, 0));
}

TEST_F(KitchenTest, EachCupShowsItsOwnLevelAndServesTenDrinks) {
  auto& dispenser = Restore<Beverage>("饮料机", "[1.0,0.5,0.0]");
  const auto& liquids = dispenser.ModeMeshRenderer->Materials;
  // The material shows what is missing: level 1.0 gives progress 0, and an empty cup gives 1. Cup
  // n is drawn by material n + 1.
  EXPECT_THAT((std::array{liquids[1].Progress, liquids[2].Progress, liquids[3].Progress}), ElementsAre(0, 0.5f, 1));
  EXPECT_EQ(Put<Beverage>("饮料机").ModeMeshRenderer->Materials[1].Progress, 1);

  dispenser.AddBeverage();
  int drinks = 0;
  while (dispenser.TakeBeverage()) ++drinks;
  // Filling up tops off the half-full cup as well: three cups of ten drinks.
  EXPECT_EQ(drinks, 30);
}

TEST_F(KitchenTest, TheCounterBooksItsTraysInTurnAndSellsEachMealOnce) {
  auto& counter = Put<PickupCounter>("取餐台");
  EXPECT_EQ(Book(counter), -1);
  Vec3 stand;
  for (const int tray : {0, 1}) {
    ASSERT_EQ(counter.GetInteractivePoint(stand), tray);
    EXPECT_EQ(stand, counter.InteractivePoints[tray]->Position());
    counter.AddItem(tray);
  }
  EXPECT_EQ(counter.GetInteractivePoint(stand), -1);
  // Unlike a shelf, the counter also serves a customer that has bought from it before.
  EXPECT_TRUE(counter.IsConsumed({counter.UIID}));
  for (const int tray : {0, 1, -1}) EXPECT_EQ(Book(counter), tray);

  EXPECT_TRUE(counter.RemoveItem(1, Nowhere));
  EXPECT_FALSE(counter.RemoveItem(1, Nowhere));
  EXPECT_FALSE(counter.RemoveItem(2, Nowhere));
  EXPECT_EQ(Game().Income, 58);
  EXPECT_EQ(TimesPlayed("AddGold"), 0);
  EXPECT_TRUE(counter.Food_1->ActiveSelf());
  EXPECT_FALSE(counter.Food_2->ActiveSelf());
}

TEST_F(KitchenTest, ASeatIsNotBookedAgainUntilItsDinerHasLeftAndItsDishesAreCleared) {
  auto& table = Put<DiningTable>("快餐双人桌");
  // Seat 1 stays taken for the rest of the test, so any later success must be seat 0.
  for (const int seat : {0, 1, -1}) EXPECT_EQ(Book(table), seat);
  table.AddFood({"Models/Burger"}, 0);
  table.AddFood({"Models/Fries"}, 0);
  // The second dish replaces the first on the same seat.
  EXPECT_EQ(table.FoodPoints[0]->FindAll<ModelRenderer>().size(), 1U);

  table.SetInteractiveClient(nullptr, 0);
  EXPECT_EQ(Book(table), -1);
  table.HideFood(0);
  EXPECT_EQ(table.FoodPoints[0]->Find<ModelRenderer>(), nullptr);
  table.InteractiveClients[0]->TargetUIID.clear();
  // The diner has left and the food is gone, but the dishes still block the seat until they are
  // cleared below.
  EXPECT_EQ(Book(table), -1);

  table.GetNode().Get<InteractItem>()->InteractEvent_1.Invoke();
  EXPECT_EQ(TimesPlayed("Clear"), 1);
  EXPECT_EQ(Book(table), 0);
}

TEST_F(KitchenTest, OnlyTheClaimOnATableLapses) {
  auto& table = Put<DiningTable>("甜品圆桌");
  auto& grill = Put<Hamburger>("汉堡机");
  table.StockClerkTarget = grill.StockClerkTarget = Scenes::Root();
  Play(59);
  // The claim on a table lasts a minute: it holds at 59 seconds and is gone at 60.1, while the
  // grill keeps its own.
  EXPECT_TRUE(table.StockClerkTarget);
  Play(1.1f);
  EXPECT_FALSE(table.StockClerkTarget);
  EXPECT_TRUE(grill.StockClerkTarget);
}

}  // namespace
}  // namespace kelvaro
