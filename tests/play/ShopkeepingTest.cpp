/*
 * Plays whole days to check the balance of the economy: an active shopkeeper must prosper, an idle
 * one must go bankrupt, and each shop must earn its rent and its clerk's wage. The first two tests
 * go through Shopkeeper and read its DayReport. The third steps the world itself, with a steady
 * crowd and SalesWatch adding up the margins.
 */
#include <map>
#include <ranges>

#include "game/Scripts/Interact/PlacePoint/ShelfPoint.h"
#include "game/Scripts/Manager/ClientManager.h"
#include "game/Scripts/SaveObjectClass/StockClerkClass.h"
#include "tests/support/store/FullStore.h"
#include "tests/support/store/Shopkeeper.h"
#include "tests/support/store/StoreTest.h"

namespace kelvaro {
namespace {

using LongShopkeeping = StoreTest;

TEST_F(LongShopkeeping, TwoDaysFromAColdStartBringASecondShopAndAProfit) {
  Launch(SceneIndex::Menu);
  Shopkeeper keeper;
  ASSERT_TRUE(keeper.ComeIn());
  const int firstCustomers = ClientManager::Instance->PeopleQuantity;
  const DayReport first = keeper.PlayDay();
  const DayReport second = keeper.PlayDay();

  // An empty optional fails the match too, so a first sale has to happen at all.
  EXPECT_THAT(keeper.FirstSale(), testing::Optional(testing::Lt(180)));
  for (const DayReport& day : {first, second}) {
    EXPECT_FALSE(day.Bankrupt);
    EXPECT_GT(day.Profit(), 0);
    EXPECT_THAT(day.Mishaps, testing::IsEmpty());
  }
  EXPECT_GT(second.Profit(), first.Profit());
  EXPECT_GE(second.Shops, 2);
  EXPECT_GE(second.Customers, 3 * firstCustomers);
}

TEST_F(LongShopkeeping, DoingNothingEndsInBankruptcy) {
  Launch(SceneIndex::Menu);
  Shopkeeper idler(true);
  ASSERT_TRUE(idler.ComeIn());
  DayReport day = idler.PlayDay();
  ASSERT_FALSE(day.Bankrupt) << "a newcomer has time to find their feet";

  // The first day has sold the opening stock, so the last hour of each further day stands for all of it.
  while (!day.Bankrupt) {
    const int gold = day.Gold;
    Game().Hour = 23;
    day = idler.PlayDay();
    ASSERT_THAT(day.Margins, testing::IsEmpty());
    // Gold that falls each day also guarantees that the loop ends. A day without a loss stops the
    // test here instead of repeating forever.
    ASSERT_LT(day.Gold, gold);
  }
}

// The parameter is an index into each station's list of clerks, so the whole mall is tested with
// one grade at a time.
class LongStaffedMall : public StoreTest, public testing::WithParamInterface<std::size_t> {
 protected:
  static constexpr int SecondsPerDay = 720;

  /// What the leases alone make room for: no further escalator, no terrace and no campaign.
  static int ModestTraffic() {
    int people = 0;
    for (const auto& shop : Game().ShopManagerList) people += shop->MaxPeople;
    return people;
  }

  void Trade(int seconds) {
    for (int second = 0; second < seconds; ++second) {
      FullStore::Admit(ModestTraffic());
      // Set again each second, so that good or bad service cannot move the mood and change the
      // takings.
      ClientManager::Instance->Positive = ClientManager::FullMood / 2;
      // As many fixed steps as fill one second: a FixedDelta of 0.02 would give 50.
      for (int step = 0; step < std::lround(1 / Time::FixedDelta); ++step) {
        World::Current().Frame(Time::FixedDelta);
        Sales.Look();
      }
    }
  }

  SalesWatch Sales;
};

TEST_P(LongStaffedMall, EveryShopPaysItsRentAndItsClerk) {
  OpenStore();
  FullStore::Build();
  Game().IsGamePlay = false;
  std::map<std::string, int> wages;
  for (const auto& shop : Game().ShopManagerList) {
    auto* station = shop->SaveObjectRoot->Find<StockClerkClass>();
    if (!station) continue;
    const StockClerk_CharacterItem& clerk = *station->StockClerkClasseList.at(GetParam());
    station->Spawn(clerk.Title);
    wages[shop->FileName] = clerk.Gold;
  }
  // Only what the clerks bring is sold: the stock that came with the store is taken away.
  for (const auto& slot : Scenes::Root().FindAll<ShelfPoint>()) slot->AddItem(-slot->Capacity.x);

  // The first 120 seconds let the clerks fill the empty shelves, and Take discards those sales.
  // The next 240 are a third of a day, hence the factor 3 against a full day's rent and wage.
  Trade(SecondsPerDay / 6);
  Sales.Take();
  Trade(SecondsPerDay / 3);
  ShopMargins margins = Sales.Take();
  for (const auto& shop : Game().ShopManagerList | std::views::drop(1)) {
    const std::string& name = shop->FileName;
    // A shop without a station has no entry in wages, so the lookup yields 0 and the rent alone
    // must be covered.
    EXPECT_GT(3 * margins[name], shop->RentCost + wages[name]) << name;
  }
}

INSTANTIATE_TEST_SUITE_P(EachGrade, LongStaffedMall, testing::Values(0, 1, 2));

}  // namespace
}  // namespace kelvaro
