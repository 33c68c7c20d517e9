/*
 * Spawns and reloads workers at their stations to check that a station holds one worker, bound to
 * its own shop, who is kept only while the wages can be paid.
 */
#include "game/Scripts/NPC/ShelfClerk.h"
#include "tests/support/store/StaffFixture.h"

namespace kelvaro {
namespace {

using Stations = StaffFixture;

TEST_F(Stations, EveryoneOnOfferTakesThePostInTheStationsOwnShop) {
  for (const auto& shop : Game().ShopManagerList) {
    const Handle<StockClerkClass> station = shop->SaveObjectRoot->Find<StockClerkClass>();
    if (!station) continue;
    for (const auto* candidate : station->StockClerkClasseList) {
      station->Spawn(candidate->Title);
      Frames(2);
      EXPECT_EQ(station->StockClerkName, candidate->Title);
      // Candidates follow one another at the same station, so a count of 1 shows that the earlier
      // one has left.
      EXPECT_EQ(station->GetNode().FindAll<Worker>().size(), 1);
      const auto* clerk = station->GetNode().Find<StockClerk_Supermarket>();
      EXPECT_TRUE(!clerk || clerk->Supermarket == shop) << candidate->Title;
    }
  }
}

TEST_F(Stations, AWorkerComesBackFromASaveForFreeAndLeavesWhenUnpaid) {
  Hire<Worker>(StationOf(Supermarket), 2);
  Game().Gold = 400;
  SaveAndReopen();
  StockClerkClass& station = StationOf(Supermarket);
  const Handle<Worker> worker = station.GetNode().Find<Worker>();
  ASSERT_TRUE(worker);
  EXPECT_LT(Apart(worker->Position(), station.SpawnPoint->Position()), 0.2f);

  EXPECT_TRUE(station.Settlement(320));
  // The first 320 leaves 80 of the 400 gold; the second cannot be met, so nothing is taken and the
  // worker goes.
  EXPECT_FALSE(station.Settlement(320));
  EXPECT_EQ(Game().Gold, 80);
  EXPECT_FALSE(worker);
  EXPECT_EQ(station.StockClerkName, "");
}

}  // namespace
}  // namespace kelvaro
