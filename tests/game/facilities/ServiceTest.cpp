/*
 * Checks the arcade machine, bench, cash machine and restocking station on their own. Places are
 * booked for made-up customers and come free when such a customer's TargetUIID no longer names the
 * facility; random draws are repeated often enough to show their range or rate. The station tests
 * restore a station from its clerk's name and follow that clerk through loading, hiring and unpaid
 * wages.
 */
#include <set>

#include "game/Scripts/SaveObjectClass/ATM.h"
#include "game/Scripts/SaveObjectClass/GameRoom/PlayStation.h"
#include "game/Scripts/SaveObjectClass/RestChair.h"
#include "game/Scripts/SaveObjectClass/RestockingMachine.h"
#include "tests/support/store/FacilityTest.h"

namespace kelvaro {
namespace {

using ServiceTest = FacilityTest;
using testing::ElementsAre;

TEST_F(ServiceTest, AMachineServesOneCustomerAtATimeAndNobodyPlaysOneTwice) {
  auto& machine = Put<PlayStation>("街机");
  // This form only asks whether the machine can be used; the one taking a customer also books it.
  EXPECT_TRUE(machine.IsConsumed({}));
  EXPECT_FALSE(machine.IsConsumed({machine.UIID}));

  std::string uiid;
  EXPECT_TRUE(machine.IsConsumed(CustomerOf(machine), uiid));
  EXPECT_FALSE(machine.IsConsumed(CustomerOf(machine), uiid));
  EXPECT_FALSE(machine.IsConsumed({}));
  machine.Client->TargetUIID.clear();
  EXPECT_TRUE(machine.IsConsumed(CustomerOf(machine), uiid));
}

TEST_F(ServiceTest, ABenchSeatsEachCustomerApart) {
  auto& bench = Put<RestChair>("长椅");
  // A set, because the order in which the seats are given out does not matter, only that they
  // differ.
  EXPECT_THAT((std::set{Book(bench), Book(bench), Book(bench)}), ElementsAre(0, 1, 2));
  EXPECT_EQ(Book(bench), -1);
  bench.Clients[1]->TargetUIID.clear();
  EXPECT_EQ(Book(bench), 1);
}

TEST_F(ServiceTest, TheDrawsForShoppingOnKeepToTheirRanges) {
  auto& cash = Put<ATM>("取款机");
  auto& bench = Put<RestChair>("长椅");
  cash.AddSCQ = {2, 5};
  std::set<int> quotas;
  int shoppingOn = 0;
  for (int draw = 0; draw < 2000; ++draw) {
    quotas.insert(cash.AddSCQIndex().y);
    shoppingOn += bench.IsAddSCQ();
  }
  // The upper bound is excluded: {2, 5} yields 2, 3 or 4.
  EXPECT_THAT(quotas, ElementsAre(2, 3, 4));
  // A chance of 0.6 over 2000 draws gives 1200 with a standard deviation of about 22, so a chance
  // failure is very unlikely.
  EXPECT_NEAR(shoppingOn, 1200, 90);
}

class StationTest : public FacilityTest {
 protected:
  static constexpr const char* Clerk = "SupermarketClerk_1";

  void SetUp() override {
    FacilityTest::SetUp();
    // A clerk that stands still: what clerks do has tests of its own.
    Templates::Register(GameManager::TryGetStockClerk_CharacterItem(Clerk)->Prefab.Path,
                        [](Node& node) { node.Add<StockClerk>(); });
  }
};

TEST_F(StationTest, ALoadBringsTheClerkBackFreeOfChargeAndHiringReplacesIt) {
  const int gold = Game().Gold;
  auto& station = Restore<RestockingMachine>("SupermarketStation", Clerk);
  const Handle<StockClerk> first = station._StockClerk;
  ASSERT_TRUE(first);
  EXPECT_LT(glm::distance(first->Position(), station.SpawnPoint->Position()), 0.001f);
  EXPECT_EQ(Game().Gold, gold);

  station.Spawn(Clerk);
  // The handle turns false once its clerk has been destroyed, which shows that hiring did not
  // leave two clerks behind.
  EXPECT_FALSE(first);
  EXPECT_TRUE(station._StockClerk);
  EXPECT_FALSE(Restore<RestockingMachine>("SupermarketStation", "")._StockClerk);
  EXPECT_FALSE(Restore<RestockingMachine>("SupermarketStation", "Nobody")._StockClerk);
}

TEST_F(StationTest, AWageThatCannotBePaidEmptiesTheStation) {
  auto& station = Restore<RestockingMachine>("SupermarketStation", Clerk);
  Game().Gold = 150;
  EXPECT_TRUE(station.Settlement(100));
  EXPECT_EQ(InfoOf(station), Clerk);
  // After the first wage only 50 is left. The second is refused as a whole: no part of it is
  // taken, and the clerk is gone from the scene and from the saved text.
  EXPECT_FALSE(station.Settlement(100));
  EXPECT_EQ(Game().Gold, 50);
  EXPECT_FALSE(station._StockClerk);
  EXPECT_EQ(InfoOf(station), "");
}

}  // namespace
}  // namespace kelvaro
