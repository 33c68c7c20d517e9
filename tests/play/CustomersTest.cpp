#include <map>
#include <set>

#include "game/Scripts/Events/OnClientInfoEvent_Frame.h"
#include "game/Scripts/SaveObjectClass/PackageBox.h"
#include "tests/support/LogCapture.h"
#include "tests/support/store/CustomerFixture.h"
#include "tests/support/store/PlayerBot.h"
#include "tests/support/store/Takings.h"

namespace kelvaro {
namespace {

/// Sums the payments for which nothing left a shelf or a tray.
class Ledger : public Object {
 public:
  Ledger() { EventRelay::Bind(this, &Ledger::OnGoldChange); }

  int Fees = 0;

 private:
  void OnGoldChange(OnGoldChangeEvent event) {
    const int paid = event.Event_Gold - std::exchange(_gold, event.Event_Gold);
    const int stock = StockValue();
    if (std::exchange(_stock, stock) == stock) Fees += paid;
  }

  int _gold = GameManager::Instance->Gold;
  int _stock = StockValue();
};

class BusyStore : public CustomerFixture {
 protected:
  struct Stay {
    std::string Step;
    double Since = 0;
  };

  void SetUp() override {}

  /// Plays on, noting who is in which step and for how long.
  void Watch(float seconds) {
    for (float played = 0; played < seconds; played += 0.5f) {
      Play(0.5f);
      for (const auto& customer : Traffic().ClientCharacters) {
        Stay& stay = Stays[customer->UIID];
        if (stay.Step != customer->LastCoroutine) stay = {customer->LastCoroutine, Time::Now()};
        StepsSeen.insert(stay.Step);
        if (Time::Now() - stay.Since > Longest.first) Longest = {Time::Now() - stay.Since, stay.Step};
      }
    }
  }

  /// Takes a facility away, and stands it a little way from where it was.
  static void MoveSomething() {
    Node& root = *Random::Pick(Game().ShopManagerList)->SaveObjectRoot;
    const Handle<SaveObjectClass> facility = Random::Pick(PlacedUnder<SaveObjectClass>(root));
    const Template source{"Prefabs/" + facility->ResourceName};
    const Vec3 spot = facility->PickRandomPoint(1);
    const Quat rotation = facility->GetNode().Rotation();
    facility->SaveObjectClass::Dismantle();
    if (!facility) Instantiate<SaveObjectClass>(source, root, spot, rotation)->Initialize();
    Game().SaveObjectRoot->DestroyChildren();
  }

  std::map<std::string, Stay> Stays;
  std::set<std::string> StepsSeen;
  std::pair<double, std::string> Longest;
};

using LongBusyStore = BusyStore;

TEST_F(BusyStore, TheFullStoreLoadsWholeAndTrades) {
  const LogCapture complaints(Log::Level::Warning);
  const Json save = Json::ReadFile(FullStore::SaveFile());
  OpenStore(save.Dump());
  EXPECT_EQ(Game().GetUnlockShops(), std::ssize(Game().AllShops()));
  EXPECT_EQ(Traffic().ClientCharacters.size(), save["ClientSaveObject"].Items().size());
  EXPECT_GE(Traffic().ActiveCustomers(), 95);

  Till till;
  Play(15);
  EXPECT_GT(till.Payments.size(), 20U);
  EXPECT_THAT(complaints.Lines(), testing::IsEmpty());
}

TEST_F(BusyStore, ACustomerBuysWhatThePlayerHasStockedAndThePanelFollowsTheTraffic) {
  OpenStore();
  const Handle<Shelf> shelf = Shop(1).SaveObjectRoot->Find<Shelf>();
  for (const auto& slot : shelf->ShelfPoints) slot->RemoveAllItem();
  PackageBox::Create("食用油", 2, {-10, 1, -6}, NoRotation);
  Play(1);
  PlayerBot bot;
  ASSERT_TRUE(bot.Fetch(Game().SaveObjectRoot->Find<PackageBox>()));
  Till till;
  ASSERT_EQ(bot.Stock(shelf->ShelfPoints[0], 1), 1);
  ASSERT_TRUE(PlayUntil([&] { return !till.Payments.empty(); }, 90));
  EXPECT_THAT(till.Payments, testing::ElementsAre(GameManager::TryGetDataObject_Item("食用油")->GetProfit()));

  Traffic().Advertising = 8;
  Traffic().AdvertisingTime = ClientManager::CampaignSeconds;
  ASSERT_TRUE(PlayUntil([] { return Traffic().PeopleQuantity == 5; }, 30));
  EXPECT_THAT(Scenes::Root().Find<OnClientInfoEvent_Frame>()->PeopleQuantityText->Text, testing::StartsWith("5"));
}

TEST_F(LongBusyStore, EveryVisitIsMadeAndTheGoldIsTheSalesPlusTheFees) {
  CustomerFixture::SetUp();
  FullStore::Admit(100);
  Ledger ledger;
  const int gold = Game().Gold;
  const int income = Game().Income;
  const int stock = StockValue();
  Watch(150);

  EXPECT_THAT(StepsSeen, testing::IsSupersetOf(
                             {"GoSupermarket_Shelf", "ConsumedDollShop_Shelf", "ConsumedJewelryStore_Shelf",
                              "ConsumedMusicShop_Shelf", "ConsumedFurnitureCity_Shelf", "WaitDessert_DiningTable",
                              "WaitFastfood_DiningTable", "WaitClothingShop_LockerRoom", "WaitGameRoom_PlayStation",
                              "WaitService_ATM", "WaitService_RestChair", "ComeBack_3"}));
  EXPECT_GT(ledger.Fees, 0);
  EXPECT_EQ(Game().Gold - gold, stock - StockValue() + ledger.Fees);
  EXPECT_EQ(Game().Income - income, Game().Gold - gold);
}

TEST_F(LongBusyStore, NobodyIsStuckInADayOfFacilitiesComingAndGoing) {
  OpenStore(Json::ReadFile(FullStore::SaveFile()).Dump());
  Game().Hour = 0;
  while (Game().Hour < 23 || Game().Minute < 40) {
    FullStore::Tend();
    MoveSomething();
    Watch(5);
  }
  EXPECT_LT(Longest.first, 120) << Longest.second;
  EXPECT_GE(Traffic().ActiveCustomers(), 95);
}

}  // namespace
}  // namespace kelvaro
