/*
 * Follows single customers through their visits to shops and the service area, checking the order
 * of steps, the payments, and what happens when a fixture vanishes, the game is reloaded or the
 * customer is expelled. The tables of visits and service steps feed several tests, which put one
 * customer into a known situation, wait for its LastCoroutine to change and compare the till with
 * the stock sold. Begin and BeginService empty the store first, since a second customer could take
 * a fixture or add to the payments.
 */
#include <optional>
#include <span>

#include "game/Scripts/SaveObjectClass/DiningTable.h"
#include "game/Scripts/SaveObjectClass/GameRoom/PlayStation.h"
#include "game/Scripts/SaveObjectClass/LockerRoom.h"
#include "tests/support/store/CustomerFixture.h"
#include "tests/support/store/Takings.h"

namespace kelvaro {
namespace {

using testing::AllOf;
using testing::ElementsAreArray;
using testing::Ge;
using testing::Le;

struct Step {
  std::string Name;
  /// Where the customer goes when its fixture is removed.
  std::string Fallback = "GoShop";
  /// How long it lasts; 0 where that depends on the way or the machine.
  float Seconds = 0;
};

/// A visit by a customer of spending class 4.
struct Visit {
  std::string Shop;
  std::vector<Step> Steps;
  /// The least and the most, where there is one.
  std::optional<Vec2i> Fee;
  // Set where the visit should end without a table or locker room; Begin arranges the store to
  // suit.
  bool TakeAway = false;
};

const std::vector<Visit> Visits{
    {"Supermarket", {{"GoSupermarket_Shelf"}}},
    {"DollShop", {{"GoDollShop_Shelf"}, {"ConsumedDollShop_Shelf", "GoShop", 2}}},
    {"JewelryStore", {{"GoJewelryStore_Shelf"}, {"ConsumedJewelryStore_Shelf", "GoShop", 2}}},
    {"MusicShop", {{"GoMusicShop_Shelf"}, {"ConsumedMusicShop_Shelf", "GoShop", 4}}},
    {"FurnitureCity", {{"GoFurnitureCity_Shelf"}, {"ConsumedFurnitureCity_Shelf", "GoShop", 4}}},
    {"Dessert",
     {{"GoDessert_Shelf"}, {"GoDessert_DiningTable"}, {"WaitDessert_DiningTable", "GoShop", 5}},
     Vec2i(5, 8)},
    {"Fastfood",
     {{"GoFastfood_PickupCounter"}, {"GoFastfood_DiningTable"}, {"WaitFastfood_DiningTable", "GoShop", 5}},
     Vec2i(7, 11)},
    {"ClothingShop",
     {{"GoClothingShop_Shelf"}, {"GoClothingShop_LockerRoom"}, {"WaitClothingShop_LockerRoom", "GoShop", 5}},
     Vec2i(5, 6)},
    {"GameRoom", {{"GoGameRoom_PlayStation", "ComeBack"}, {"WaitGameRoom_PlayStation", "ComeBack"}}, Vec2i(1, 999)},
    {"Dessert", {{"GoDessert_Shelf"}, {"ConsumedDessert_Shelf", "GoShop", 2}}, {}, true},
    {"Fastfood", {{"GoFastfood_PickupCounter"}, {"ConsumedFastfood", "GoShop", 2}}, {}, true},
    {"ClothingShop", {{"GoClothingShop_Shelf"}, {"ConsumedClothingShop_Shelf", "GoShop", 2}}, {}, true},
};

/// A customer of this kind, with its quota spent, takes these steps.
const std::vector<std::pair<std::string, std::string>> ServiceSteps{{"Panda", "GoService_ATM"},
                                                                    {"Panda", "WaitService_ATM"},
                                                                    {"Puppy", "GoService_RestChair"},
                                                                    {"Puppy", "WaitService_RestChair"}};

class Visiting : public CustomerFixture {
 protected:
  // Starts one customer on the visit with the given purchase quota. Dishes and locker rooms are
  // set in both directions, so nothing carries over from the previous visit: dishes on a table
  // keep its seats from being booked, and an unsigned locker room cannot be used, which leaves the
  // customer to take its goods away.
  static Handle<ClientCharacter> Begin(const Visit& visit, int quota) {
    SendEverybodyHome();
    FullStore::Tend();
    for (const auto& table : Scenes::Root().FindAll<DiningTable>()) {
      for (const auto& dishes : table->Foods) dishes->SetActive(visit.TakeAway);
    }
    for (const auto& room : Scenes::Root().FindAll<LockerRoom>()) room->_Escalator->IsSigned = !visit.TakeAway;
    return Send(visit.Shop, quota);
  }

  // Puts a customer of this kind straight into the service area: its quota is 0, and its running
  // routine is stopped before Service is called so that the two do not compete.
  static Handle<ClientCharacter> BeginService(const std::string& kind) {
    SendEverybodyHome();
    const Handle<ClientCharacter> customer = Send("Supermarket", 0, kind);
    customer->StopRoutines();
    customer->Service();
    return customer;
  }

  // Checks for one payment of the value of the stock sold, followed by the fee where the visit has
  // one. A dessert eaten at a table gives the stock value and then 5 to 8. The game room sells no
  // stock, so nothing may remain there once the fee is taken off.
  static void ExpectPaidOnce(const Visit& visit, std::vector<int> payments, int stockSold) {
    if (visit.Fee) {
      ASSERT_FALSE(payments.empty());
      EXPECT_THAT(payments.back(), AllOf(Ge(visit.Fee->x), Le(visit.Fee->y)));
      payments.pop_back();
    }
    EXPECT_EQ(payments, visit.Shop == "GameRoom" ? std::vector<int>() : std::vector{stockSold});
  }

  // Checks that nothing of an interrupted or finished step sticks to the body: the agent can walk
  // again, both animation layers are back at 0 and the left hand is hidden.
  static void ExpectOnItsFeet(const ClientCharacter& customer) {
    const AnimalAnimator& body = *customer._AnimalAnimator;
    EXPECT_TRUE(body.Agent->IsEnabled());
    EXPECT_EQ(body._Animator->GetInteger("Animation_int"), 0);
    EXPECT_EQ(body._Animator->GetInteger("UpperBody"), 0);
    EXPECT_FALSE(customer._CharacterInfo->HandRoot_L->ActiveSelf());
  }

  // Waits for the customer to be in some other step, and returns false if that takes longer than
  // 60. The step is passed by value on purpose: a caller may hand in LastCoroutine itself, and a
  // reference to that would change along with it and never differ.
  static bool Leaves(Handle<ClientCharacter> customer, std::string step) {
    return PlayUntil([&] { return customer->LastCoroutine != step; }, 60);
  }

  /// Saves and restarts; the customer must come back in the same step, at the same slot.
  Handle<ClientCharacter> Reload(Handle<ClientCharacter> customer) {
    const auto before = customer->GetSaveData().ResourceInfo;
    Game().Save();
    Launch();
    PlayUntil([] { return Traffic().IsSpawn; }, 2);
    // Launch has replaced the scene, so the handle passed in is of no more use and callers must go
    // on with this one. Index 0 is the right customer only if it was alone when the game was
    // saved.
    const Handle<ClientCharacter> restored = Traffic().ClientCharacters.at(0);
    // Compared before waiting for IsGamePlay, so that the customer has not moved on from what was
    // loaded.
    EXPECT_EQ(restored->GetSaveData().ResourceInfo, before);
    PlayUntil([] { return Game().IsGamePlay; }, 1);
    Traffic().IsSpawn = false;
    return restored;
  }

  // Waits for the last step of the way home and then for GoWay, which shows that the customer has
  // started a new trip and is not stuck at the exit.
  static void ExpectTheTripToEnd(Handle<ClientCharacter> customer) {
    EXPECT_TRUE(PlayUntil([&] { return customer->LastCoroutine == "ComeBack_3"; }, 240));
    EXPECT_TRUE(Reaches(customer, "GoWay"));
  }
};

using LongVisiting = Visiting;

TEST_F(Visiting, EachVisitTakesItsStepsAndPaysItsPriceAndFee) {
  for (const Visit& visit : Visits) {
    // The last step tells the two visits to the same shop apart, such as eating a dessert there
    // and taking it away.
    SCOPED_TRACE(visit.Steps.back().Name);
    const Handle<ClientCharacter> customer = Begin(visit, 1);
    const int stock = StockValue();
    Till till;
    ASSERT_TRUE(Leaves(customer, "GoShop"));
    for (const Step& step : visit.Steps) {
      ASSERT_EQ(customer->LastCoroutine, step.Name);
      const double began = Time::Now();
      ASSERT_TRUE(Leaves(customer, step.Name));
      if (step.Seconds > 0) {
        EXPECT_NEAR(Time::Now() - began, step.Seconds, 0.1);
      }
    }
    // The quota of 1 is used up by the one purchase, so the customer turns to the service area and
    // not to another shop.
    EXPECT_EQ(customer->LastCoroutine, "GoService_ATM");
    EXPECT_EQ(customer->BuyUIID.size(), 1U);
    ExpectPaidOnce(visit, till.Payments, stock - StockValue());
    ExpectOnItsFeet(*customer);
  }
}

TEST_F(Visiting, RemovingTheFixtureUnderAStepSendsTheCustomerOnUnpaid) {
  // Being a lambda without a result, it can use ASSERT: a failure ends this case and the loops
  // below go on with the next.
  const auto removeTarget = [](Handle<ClientCharacter> customer, const Step& step) {
    SCOPED_TRACE(step.Name);
    ASSERT_TRUE(Reaches(customer, step.Name));
    Frames(5);
    // Created only once the step is running, so goods paid for in an earlier step do not count as
    // a payment here.
    Till till;
    // The data and the root are taken before the fixture is destroyed, since both are needed to
    // put an equal one back in the same place for the cases that follow.
    const Tolvo::SaveObject fixture = TargetOf(*customer)->GetSaveData();
    Node& root = *customer->TargetShop->SaveObjectRoot;
    TargetOf(*customer)->DestroyNode();
    ASSERT_TRUE(Leaves(customer, step.Name));
    EXPECT_EQ(customer->LastCoroutine, step.Fallback);
    EXPECT_THAT(till.Payments, testing::IsEmpty());
    ExpectOnItsFeet(*customer);

    Instantiate<SaveObjectClass>({"Prefabs/" + fixture.ResourceName}, root, root.ToWorld(fixture.PesourceLocation),
                                 root.Rotation() * fixture.PesourceRotation);
  };
  for (const Visit& visit : Visits) {
    // A quota of 5 leaves the customer something to buy, so it heads for the next shop and not for
    // the service area.
    for (const Step& step : visit.Steps) removeTarget(Begin(visit, 5), step);
  }
  for (const auto& [kind, step] : ServiceSteps) removeTarget(BeginService(kind), {step, "ComeBack"});
}

// LongVisiting is another name for the same fixture, which gives the slow tests a suite of their
// own that can be filtered. Payments made before and after the reload are added up, so a step that
// is repeated after loading must not charge twice.
TEST_F(LongVisiting, ACustomerSavedInAnyStepOfAVisitFinishesAndPaysOnce) {
  for (const Visit& visit : Visits) {
    for (const Step& step : visit.Steps) {
      SCOPED_TRACE(step.Name);
      const Handle<ClientCharacter> customer = Begin(visit, 1);
      // Marks the service area as visited, so the customer goes home when its quota is spent.
      // Otherwise it might draw money there, shop on and pay a second time.
      customer->LastShops.push_back(Shop(0).FileName);
      const int stock = StockValue();
      Till till;
      ASSERT_TRUE(Reaches(customer, step.Name));
      Frames(5);
      const Handle<ClientCharacter> restored = Reload(customer);
      // The till has to be attached again after the restart; it keeps the payments it has already
      // recorded.
      till.Watch();
      ExpectTheTripToEnd(restored);
      ExpectPaidOnce(visit, till.Payments, stock - StockValue());
    }
  }
}

TEST_F(LongVisiting, ACustomerSavedOnItsWayOrInTheServiceAreaFinishes) {
  for (const auto& [kind, step] : ServiceSteps) {
    SCOPED_TRACE(step);
    const Handle<ClientCharacter> customer = BeginService(kind);
    ASSERT_TRUE(Reaches(customer, step));
    Frames(5);
    ExpectTheTripToEnd(Reload(customer));
  }
  for (const char* step : {"GoWay", "GoWay_2", "GoShop", "ComeBack", "ComeBack_2", "ComeBack_3"}) {
    SCOPED_TRACE(step);
    SendEverybodyHome();
    Traffic().Spawn();
    const Handle<ClientCharacter> customer = Traffic().ClientCharacters.at(0);
    // The customer starts its trip from the beginning and passes through the other steps first,
    // hence the generous limit.
    ASSERT_TRUE(PlayUntil([&] { return customer->LastCoroutine == step; }, 400));
    ExpectTheTripToEnd(Reload(customer));
  }
}

TEST_F(LongVisiting, ASecondPurchaseInTheSameShopHasItsChanceAndIsMadeElsewhere) {
  constexpr int Customers = 80;
  // Only the first entry names the pair type; the braced ones are converted to it.
  for (const auto& [shop, chance] : {std::pair("DollShop", 0.3), {"GameRoom", 0.7}, {"Dessert", 0.0}}) {
    double stayed = 0;
    for (int trial = 0; trial < Customers; ++trial) {
      const Handle<ClientCharacter> customer = Begin({.Shop = shop, .TakeAway = true}, 5);
      ASSERT_TRUE(PlayUntil([&] { return !customer->BuyUIID.empty(); }, 60));
      // Back in GoShop means the customer has left for another shop. In any other step it has
      // stayed to buy again, and then from a different fixture.
      if (customer->LastCoroutine == "GoShop") continue;
      EXPECT_NE(customer->TargetUIID, customer->BuyUIID[0]);
      ++stayed;
    }
    // With 80 customers the share has a standard deviation of about 0.05, so the margin is a
    // little over three of them.
    EXPECT_NEAR(stayed / Customers, chance, 0.17) << shop;
  }
}

TEST_F(Visiting, AnExpelledDinerStartsOverFromItsEscalatorWithoutPayingTheFee) {
  const Handle<ClientCharacter> customer = Send("Dessert", 1);
  ASSERT_TRUE(Reaches(customer, "WaitDessert_DiningTable"));
  // The meal lasts 5 seconds, so after one second the customer is still seated and its fee is
  // still due. The till starts here and misses the dessert itself, which has been paid for.
  Play(1);
  Till till;
  customer->Expel();
  ExpectOnItsFeet(*customer);
  EXPECT_EQ(customer->Position(), Traffic().Escalators[0]->ExitPoint_1->Position());
  ExpectTheTripToEnd(customer);
  EXPECT_THAT(till.Payments, testing::IsEmpty());
}

TEST_F(Visiting, DrawingMoneyOpensEveryShopAgainButNotTheServiceArea) {
  const Handle<ClientCharacter> customer = BeginService("Panda");
  customer->BuyUIID = {"a shelf"};
  ASSERT_TRUE(Reaches(customer, "GoShop"));
  EXPECT_GT(customer->SCQ.x, 0);
  // The old list is gone except for the service area, and the shop just chosen has been added.
  // That remaining entry is why the second call of Service below sends the customer home.
  EXPECT_THAT(customer->LastShops, ElementsAreArray({Shop(0).FileName, customer->TargetShop->FileName}));
  EXPECT_THAT(customer->BuyUIID, testing::IsEmpty());

  customer->StopRoutines();
  customer->Service();
  EXPECT_EQ(customer->LastCoroutine, "ComeBack");
}

TEST_F(Visiting, EachOpenShopOfItsClassIsChosenOnce) {
  ShopNamed("Dessert").IsSigned = false;
  const Handle<ClientCharacter> customer = Send("Supermarket", 9, "Puppy");
  std::vector<std::string> chosen;
  while (customer->TargetShop) {
    // Copied while there is still a target, so the result does not depend on what the final,
    // fruitless search does to the list.
    chosen = customer->LastShops;
    customer->StopRoutines();
    customer->SearchShop();
  }
  std::vector<std::string> suitable;
  // Skips the first entry, the service area, which is not chosen as a shop. Comparing whole lists
  // also catches a shop that was chosen twice.
  for (const auto& shop : std::span(Game().ShopManagerList).subspan(1)) {
    if (shop->IsSigned && shop->SOC <= 1) suitable.push_back(shop->FileName);
  }
  EXPECT_THAT(chosen, testing::UnorderedElementsAreArray(suitable));
}

TEST_F(Visiting, AWaitingCustomerMayBuyFromAShelfItHasBoughtFrom) {
  const Handle<ClientCharacter> customer = Send("Supermarket", 1);
  customer->StopRoutines();
  // A shelf normally refuses a customer whose list contains it. With the whole supermarket on the
  // list, the shelf step can be reached only if waiting ignores that rule.
  for (const auto& shelf : PlacedUnder<Shelf>(*Shop(1).SaveObjectRoot)) customer->BuyUIID.push_back(shelf->UIID);
  customer->TargetUIID = customer->BuyUIID.front();
  customer->Start("GoWaitSupermarket");
  EXPECT_TRUE(Reaches(customer, "GoSupermarket_Shelf"));
}

TEST_F(Visiting, ARecordOfTheWrongClassIsNotPaidFor) {
  for (const auto& slot : ShopNamed("MusicShop").SaveObjectRoot->FindAll<ShelfPoint>()) slot->ItemName = "洗发水";
  for (const auto& slot : ShopNamed("Dessert").SaveObjectRoot->FindAll<ShelfPoint>()) slot->ItemName = "长椅";
  for (const auto& machine : Scenes::Root().FindAll<PlayStation>()) machine->ItemName = "长椅";
  Till till;
  for (const char* shop : {"MusicShop", "Dessert", "GameRoom"}) {
    const Handle<ClientCharacter> customer = Send(shop, 1);
    ASSERT_TRUE(Leaves(customer, "GoShop"));
    ASSERT_TRUE(Leaves(customer, customer->LastCoroutine));
    // The quota of 1 is still unspent, since nothing was bought, so the customer looks for another
    // shop and does not go to the service area.
    EXPECT_EQ(customer->LastCoroutine, "GoShop") << shop;
    SendEverybodyHome();
  }
  EXPECT_THAT(till.Payments, testing::IsEmpty());
}

}  // namespace
}  // namespace kelvaro
