/*
 * Runs a crowded store, for seconds or for a whole game day, and checks that customers trade, keep
 * moving and go round what is in their way. Ledger follows the gold through events, while
 * Trespasses and HoldUps sample positions and judge just the frames after which they are called,
 * which the tests arrange through the bot's PlayFrame. BusyStore leaves the store unopened in
 * SetUp, so a test opens the one it needs before it creates a bot or reads the traffic.
 */
#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <set>

#include "engine/navigation/PathAgent.h"
#include "engine/physics/Physics.h"
#include "game/Layers.h"
#include "game/Scripts/Events/OnClientInfoEvent_Frame.h"
#include "game/Scripts/SaveObjectClass/BoxRule.h"
#include "game/Scripts/SaveObjectClass/PackageBox.h"
#include "game/Scripts/SaveObjectClass/Player.h"
#include "scenes/hands/LooseObjects.h"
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
  // Splits a change of gold by whether the stock's value moved since the last one. Gold 100 to 130
  // with stock 500 to 470 is a sale; 130 to 135 with stock still at 470 adds 5 to the fees.
  void OnGoldChange(OnGoldChangeEvent event) {
    const int paid = event.Event_Gold - std::exchange(_gold, event.Event_Gold);
    const int stock = StockValue();
    if (std::exchange(_stock, stock) == stock) Fees += paid;
  }

  // Starting values are those at construction, so the ledger has to be made once the store is
  // open; the first event then yields a difference, not the whole balance.
  int _gold = GameManager::Instance->Gold;
  int _stock = StockValue();
};

/// Notes every step in which the centre of somebody walking is inside a box on the floor, a facility or the player.
class Trespasses {
 public:
  void Look() {
    // The whole scene is searched at the first look and again after 50 looks without a search, so
    // somebody who appears in between is watched from the next survey on.
    if (_stepsToSurvey-- == 0) Survey();
    const std::vector<Handle<PackageBox>> boxes = PlacedUnder<PackageBox>(*GameManager::Instance->SaveObjectRoot);
    const Vec3 player = Player::Instance->Position();
    for (const Handle<PathAgent>& agent : _agents) {
      // Handles may have expired since the survey. People standing still are left out, as the
      // watch is for walking into things.
      if (!agent || !agent->IsRunning() || IsZero(agent->DesiredVelocity())) continue;
      const Vec3 centre = agent->Position();
      for (const Handle<PackageBox>& box : boxes) {
        if (IsInside(centre, box->Position(), BoxHalfSize)) Note(*agent, "a box");
      }
      if (IsInside(centre, player, PlayerRadius)) Note(*agent, "the player");
      // A probe 2 cm wide at knee height, clear of the floor, so an overlap means that the centre
      // itself is inside the thing.
      const TurnedBox knee{centre + WorldUp * KneeHeight, Vec3(0.01f)};
      if (!Physics::OverlapBox(knee, MaskOf(Layers::Facility, Layers::Cart)).empty()) Note(*agent, "a facility");
    }
  }

  int Count = 0;
  std::string First;

 private:
  static constexpr float BoxHalfSize = 0.25f;
  static constexpr float PlayerRadius = 0.3f;
  static constexpr float KneeHeight = 0.3f;
  static constexpr int StepsPerSurvey = 50;

  static bool IsInside(Vec3 centre, Vec3 thing, float reach) {
    return glm::length(Flat(centre - thing)) < reach && std::abs(centre.y - thing.y) < 1;
  }

  void Survey() {
    _agents = Scenes::Root().FindAll<PathAgent>();
    _stepsToSurvey = StepsPerSurvey;
  }

  void Note(const PathAgent& agent, std::string_view what) {
    if (Count++ > 0) return;
    const Vec3 at = agent.Position();
    First = fmt::format("{} walked into {} at {:.2f}, {:.2f}, {:.2f}", agent.GetNode().Name, what, at.x, at.y, at.z);
  }

  std::vector<Handle<PathAgent>> _agents;
  int _stepsToSurvey = 0;
};

/// How long each customer on its way has stood within reach of the player, and the longest that any stood so.
class HoldUps {
 public:
  void Look() {
    const Vec3 player = PlayerBot::Feet();
    for (const auto& customer : ClientManager::Instance->ClientCharacters) {
      const PathAgent& agent = *customer->_AnimalAnimator->Agent;
      const Vec3 apart = agent.Position() - player;
      const bool held = agent.IsRunning() && !agent.ReachedCrowdedEndOfPath() && std::abs(apart.y) < 1 &&
                        glm::length(Flat(apart)) < Reach;
      // Leaving the player's reach ends the stay, so coming back starts again from 0.
      if (!held) {
        _since.erase(customer.Get());
        continue;
      }
      // Keeps the earlier start when there is one. `first` is true for a new entry, so somebody
      // who leaves and returns counts twice among the passers.
      const auto [stay, first] = _since.try_emplace(customer.Get(), Time::Now());
      if (first) ++Passers;
      if (Time::Now() - stay->second > Longest) {
        Longest = Time::Now() - stay->second;
        const Vec3 at = agent.Position();
        Who = fmt::format("{} at {:.2f}, {:.2f}, {:.2f}", customer->GetNode().Name, at.x, at.y, at.z);
      }
    }
  }

  double Longest = 0;
  std::string Who;
  int Passers = 0;

 private:
  /// The player's radius, a customer's and a step aside.
  static constexpr float Reach = 1;

  std::map<const ClientCharacter*, double> _since;
};

class BusyStore : public CustomerFixture {
 protected:
  struct Stay {
    std::string Step;
    double Since = 0;
  };

  // Opens nothing, as the tests need different stores; one that wants the usual set-up calls
  // CustomerFixture::SetUp itself.
  void SetUp() override {}

  /// Plays on, noting who is in which step and for how long.
  void Watch(float seconds) {
    for (float played = 0; played < seconds; played += 0.5f) {
      Play(0.5f);
      for (const auto& customer : Traffic().ClientCharacters) {
        // A customer seen for the first time gets an empty step, which differs from its real one
        // and so starts its clock. Sampling twice a second can miss a shorter step.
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
    // Spot and rotation are read first, because dismantling may destroy the facility.
    const Vec3 spot = facility->PickRandomPoint(1);
    const Quat rotation = facility->GetNode().Rotation();
    facility->SaveObjectClass::Dismantle();
    // An empty handle shows that it is really gone; one that stayed is not doubled.
    if (!facility) Instantiate<SaveObjectClass>(source, root, spot, rotation)->Initialize();
    Game().SaveObjectRoot->DestroyChildren();
  }

  struct Drop {
    Vec3 At{0};
    Quat Turn = NoRotation;
  };

  /// Where customers walk, some way apart from each other, each moved to where a box may lie, as the game would move a
  /// box put down there.
  static std::vector<Drop> Lanes(std::size_t count, float apart) {
    std::vector<Vec3> seen;
    for (int look = 0; look < 40; ++look) {
      Play(0.25f);
      for (const auto& customer : Traffic().ClientCharacters) {
        const PathAgent& agent = *customer->_AnimalAnimator->Agent;
        if (agent.IsRunning() && glm::length(agent.DesiredVelocity()) > 0.5f) seen.push_back(agent.Position());
      }
    }
    // Not on anybody's head: the test is of walking into a box, not of having one dropped on you.
    std::vector<Drop> lanes;
    for (const auto& customer : Traffic().ClientCharacters) lanes.push_back({customer->Position()});
    // The customers stand first in the list so that boxes keep their distance from them too; this
    // count marks where they end, to cut them off on return.
    const std::size_t taken = lanes.size();
    for (const Vec3 spot : seen) {
      // The angle follows from x, 1 degree per centimetre, which varies the turns without a random
      // source.
      const Quat turn = Yaw(spot.x * 100);
      const std::optional<Vec3> place = BoxRule::NearestFit(PackageBoxSize / 2.0f, spot, turn);
      // Reads `place`, so it must run after the check that there is one; the && below sees to
      // that.
      const auto near = [&](const Drop& other) { return glm::length(Flat(other.At - *place)) < apart; };
      if (place && lanes.size() < taken + count && std::ranges::none_of(lanes, near)) lanes.push_back({*place, turn});
    }
    return {lanes.begin() + static_cast<std::ptrdiff_t>(taken), lanes.end()};
  }

  /// Walks the player by touch into the opening of the supermarket's front, and stands it there.
  static void StandInADoorway(PlayerBot& bot) {
    const Vec3 doorway = Shop(1).GetNode().Position();
    // A failed walk ends this helper but not the test that called it.
    ASSERT_TRUE(bot.WalkTo(doorway, 0.3f));
  }

  std::map<std::string, Stay> Stays;
  std::set<std::string> StepsSeen;
  std::pair<double, std::string> Longest;
};

using LongBusyStore = BusyStore;

TEST_F(BusyStore, TheFullStoreLoadsWholeAndTrades) {
  // Made before the store opens so that warnings from loading are caught as well.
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
  // With the shelf bare, the single unit stocked below is what a customer can buy there, and one
  // payment of its profit must follow.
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
  // Stock down from 1000 to 940 and 15 in fees, for instance, must make 75 gold.
  EXPECT_EQ(Game().Gold - gold, stock - StockValue() + ledger.Fees);
  EXPECT_EQ(Game().Income - income, Game().Gold - gold);
}

TEST_F(BusyStore, CustomersGoRoundBoxesOnTheirLanesAndThePlayerInADoorway) {
  OpenStore(Json::ReadFile(FullStore::SaveFile()).Dump());
  const std::vector<Drop> lanes = Lanes(30, 1.5f);
  ASSERT_EQ(lanes.size(), 30U);
  for (const Drop& drop : lanes) PackageBox::Create("食用油", 1, drop.At, drop.Turn);

  Trespasses trespasses;
  PlayerBot bot;
  bot.PlayFrame = [&] {
    Frames(1);
    trespasses.Look();
  };
  StandInADoorway(bot);
  bot.Wait(40);
  EXPECT_EQ(trespasses.Count, 0) << trespasses.First;
  EXPECT_LT(glm::length(Flat(PlayerBot::Feet() - Shop(1).GetNode().Position())), 0.5f);
}

TEST_F(BusyStore, APlayerWhoStandsInAGapOrAnAisleHoldsNobodyUpForLong) {
  struct Case {
    const char* Name;
    Vec3 Spot;
    /// Customers can get by without walking through the player.
    bool RoomToGoRound;
  };
  // Walking round the player, or waiting a moment and passing, takes less. Held for good is the whole watch.
  constexpr double AFewSeconds = 7;
  // Between the west escalator's mouth and its planter, and between the supermarket's middle and front rows of shelves.
  const std::vector<Case> cases{{"the gap at the west escalator", {-9.8f, 0, 4.9f}, true},
                                {"a supermarket aisle", {-20.5f, 0, 0.2f}, false}};
  OpenStore(Json::ReadFile(FullStore::SaveFile()).Dump());
  PlayerBot bot;
  for (const Case& test : cases) {
    ASSERT_TRUE(bot.WalkTo(test.Spot, 0.3f)) << test.Name;
    HoldUps holdUps;
    Trespasses trespasses;
    bot.PlayFrame = [&] {
      Frames(1);
      holdUps.Look();
      trespasses.Look();
    };
    bot.Wait(40);
    // The earlier function refers to watchers that end with this pass of the loop, and the bot's
    // next walk would call it.
    bot.PlayFrame = [] { Frames(1); };
    EXPECT_LT(holdUps.Longest, AFewSeconds) << test.Name << ": " << holdUps.Who;
    // Without enough people passing, a short hold-up would prove nothing.
    EXPECT_GE(holdUps.Passers, 5) << test.Name;
    // In the aisle there is no way round, so passing through the player is accepted.
    if (test.RoomToGoRound) {
      EXPECT_EQ(trespasses.Count, 0) << test.Name << ": " << trespasses.First;
    }
  }
}

TEST_F(LongBusyStore, NobodyIsStuckInADayOfFacilitiesComingAndGoing) {
  OpenStore(Json::ReadFile(FullStore::SaveFile()).Dump());
  PlayerBot bot;
  StandInADoorway(bot);
  Game().Hour = 0;
  // Goes on until 23:40: at 22:50 the hour is too low, at 23:20 the minutes are. Stopping there
  // leaves the last pass some room before midnight.
  while (Game().Hour < 23 || Game().Minute < 40) {
    FullStore::Tend();
    MoveSomething();
    Watch(5);
  }
  EXPECT_LT(Longest.first, 120) << Longest.second;
  EXPECT_GE(Traffic().ActiveCustomers(), 95);
  EXPECT_LT(glm::length(Flat(PlayerBot::Feet() - Shop(1).GetNode().Position())), 0.5f);
}

}  // namespace
}  // namespace kelvaro
