/*
 * Drives the customer manager tick by tick in an open store and checks how capacity, mood, dirt
 * and campaigns change the number of customers, which kinds come and where litter falls. The tests
 * write the manager's fields directly, let it run a few ticks, then read its fields, the notices
 * or the client info event. Customers, litter and fixtures sit in one shared scene, so a test
 * clears whatever would distort its counts.
 */
#include <algorithm>
#include <set>

#include "game/Scripts/SaveObjectClass/Landscape.h"
#include "game/Scripts/SaveObjectClass/Rubbish.h"
#include "tests/support/store/CustomerFixture.h"

namespace kelvaro {
namespace {

using testing::Contains;
using testing::StartsWith;

class CustomerTraffic : public CustomerFixture {
 protected:
  void SetUp() override { OpenStore(); }

  /// One frame each, without waiting the second out.
  static void Ticks(int count) {
    for (int tick = 0; tick < count; ++tick) {
      Traffic().nowtime = 1;
      Frames(1);
    }
  }

  static void DropLitter(int age) {
    Instantiate<Rubbish>(Traffic().RubbishsPrefab[0], *Game().SaveObjectRoot)->LiveTime = age;
  }

  static std::vector<Handle<Rubbish>> Litter() { return PlacedUnder<Rubbish>(*Game().SaveObjectRoot); }

  // Asks for the figures over the event relay: binds a local listener, publishes the request with
  // that listener as its target and returns what it heard. The answer has to arrive while Publish
  // runs, because the listener lives on the stack.
  static OnClientInfoEvent Figures() {
    struct Listener : Object {
      void Hear(OnClientInfoEvent event) { Heard = event; }
      OnClientInfoEvent Heard;
    } listener;
    EventRelay::Bind(&listener, &Listener::Hear);
    EventRelay::Publish(OnGetClientInfoEvent{}, &listener);
    return listener.Heard;
  }
};

TEST_F(CustomerTraffic, ShopsAndEscalatorsSetTheCapacityAndTheDirtThreshold) {
  for (const auto& shop : Game().AllShops()) shop->MaxPeople = 2;
  Ticks(1);
  EXPECT_EQ(Figures().Event_MaxPeopleQuantity, 3 + 2 * 2);
  EXPECT_EQ(Figures().Event_Negative_Threshold, 30);

  // With MaxPeople at 2 in the shops, signing one escalator lifts the total from 7 to 10, so an
  // escalator is worth 3.
  Traffic().Escalators[1]->SetSigned(true);
  Ticks(1);
  EXPECT_EQ(Figures().Event_MaxPeopleQuantity, 10);

  Traffic().Escalators[2]->SetSigned(true);
  Game().OtherShopManagerList.at(0)->IsSigned = true;
  Shop(2).IsSigned = true;
  Ticks(1);
  EXPECT_EQ(Figures().Event_MaxPeopleQuantity, 22);
  EXPECT_EQ(Figures().Event_Negative_Threshold, 35);
}

TEST_F(CustomerTraffic, ACleanStoreWinsACustomerEachTimeTheMoodPasses100) {
  EXPECT_EQ(Traffic().ActiveCustomers(), 3);
  // A clean store adds 0.5 a tick, so 200 ticks make exactly 100, which is not enough. The next
  // tick passes it and the mood restarts at 0, not at the 0.5 left over.
  Ticks(200);
  EXPECT_EQ(Traffic().PeopleQuantity, 3);
  Ticks(1);
  EXPECT_EQ(Traffic().PeopleQuantity, 4);
  EXPECT_EQ(Traffic().Positive, 0);

  const int capacity = Traffic().MaxPeopleQuantity;
  FullStore::Admit(capacity);
  Traffic().Positive = 100;
  Ticks(1);
  EXPECT_THAT(Notices(), Contains(Traffic().MaxPeopleLocalizedString.Get()));
  EXPECT_EQ(Traffic().PeopleQuantity, capacity);
  EXPECT_EQ(Traffic().ActiveCustomers(), capacity + 1);
  EXPECT_TRUE(PlayUntil([&] { return std::ssize(Traffic().ClientCharacters) == capacity; }, 90)) << "one stays away";
}

TEST_F(CustomerTraffic, EachKindOfDecorationAddsAtMostOneASecond) {
  Place("花坛", 0, {3, 0, -6}).Get<Landscape>()->Weight = 0.7f;
  Place("花坛", 1, {3, 0, -6}).Get<Landscape>()->Weight = 0.7f;
  Place("喷泉", 2, {0, 0, -5}).Get<Landscape>()->Weight = 0.25f;
  Ticks(1);
  // The two objects of one title would give 1.4 and are cut to 1; the other title adds its full
  // 0.25, and the clean store its usual 0.5.
  EXPECT_FLOAT_EQ(Traffic().Positive, 1 + 0.25f + 0.5f);
}

TEST_F(CustomerTraffic, DirtDrivesCustomersAwayUnlessACampaignRuns) {
  FullStore::Admit(4);
  // The ages lie on either side of a limit: added up they would be 59, yet Negative is expected to
  // be 30.
  DropLitter(29);
  DropLitter(30);
  Ticks(1);
  EXPECT_EQ(Traffic().Negative, 30);
  EXPECT_EQ(Traffic().Positive, 0.5f);

  Ticks(1);
  EXPECT_EQ(Traffic().PeopleQuantity, 3);
  EXPECT_EQ(Traffic().Positive, 100);
  EXPECT_THAT(Notices(), Contains(Traffic().SubPeopleLocalizedString.Get()));
  Ticks(102);
  EXPECT_EQ(Traffic().PeopleQuantity, 3) << "never fewer than the kinds";

  Traffic().Positive = 10;
  Traffic().Advertising = 2;
  Traffic().AdvertisingTime = 5;
  Ticks(1);
  // 10, plus 2 from the campaign, plus the usual 0.5: the mood grows although the litter has not
  // been removed.
  EXPECT_EQ(Traffic().Positive, 12.5f);
}

TEST_F(CustomerTraffic, ACampaignHurriesEverybodyFillsTheStoreAndEndsWithADiscovery) {
  const auto speed = [] { return Traffic().ClientCharacters.back()->_AnimalAnimator->Agent->MaxSpeed; };
  Traffic().Advertising = 8;
  Traffic().AdvertisingTime = ClientManager::CampaignSeconds;
  // At 8 + 0.5 a tick the mood passes 100 on the 12th tick (102) and restarts at 0, so 120 ticks
  // bring 10 customers on top of the first 3.
  Ticks(119);
  EXPECT_EQ(speed(), 6);
  Ticks(1);
  EXPECT_EQ(speed(), 2);
  EXPECT_EQ(Traffic().PeopleQuantity, 13);
  EXPECT_EQ(Traffic().Advertising, 0);
  EXPECT_EQ(Traffic().UnlockNames.size(), 4U);
  EXPECT_THAT(Notices(), Contains(StartsWith("发现顾客：")));
}

TEST_F(CustomerTraffic, DiscoveryFallsBackToLowerClassesButNeverRises) {
  const auto highestClass = [] {
    int highest = 0;
    for (const auto& title : Traffic().UnlockNames) highest = std::max(highest, Game().TryGetCharacterItem(title)->SOC);
    return highest;
  };
  for (const auto& [discover, highest] : {std::pair(&ClientManager::AddClient_1, 1),
                                          {&ClientManager::AddClient_2, 3},
                                          {&ClientManager::AddClient_3, 4}}) {
    Traffic().UnlockNames = {"Rabbit"};
    // Sixty calls exhaust the kinds up to the given class, so the last of them have nothing left
    // to discover.
    for (int campaign = 0; campaign < 60; ++campaign) (Traffic().*discover)();
    EXPECT_EQ(highestClass(), highest);
    const auto kinds = Game().data->All<CharacterItem>();
    EXPECT_EQ(std::ssize(Traffic().UnlockNames),
              std::ranges::count_if(kinds, [top = highest](const auto* kind) { return kind->SOC <= top; }));
    EXPECT_EQ(Notices().front(), "没有发现新顾客！");
  }
}

TEST_F(CustomerTraffic, LitterFallsSevenTimesInTenExceptWhereABinLiesAhead) {
  Place("垃圾桶", 0, {12, 0, 0});
  const auto piecesAt = [](Vec3 position) {
    // Litter is counted below this root, so pieces from the previous position must go first.
    Game().SaveObjectRoot->DestroyChildren();
    for (int attempt = 0; attempt < 400; ++attempt) Traffic().SpawnRubbish(position);
    return static_cast<double>(Litter().size());
  };
  EXPECT_EQ(piecesAt({12, 0, 4}), 0);
  // The area a bin covers is not a circle: this point is 18 away along z and stays free of litter,
  // while 6 away on the other side litter falls again.
  EXPECT_EQ(piecesAt({8, 0, -18}), 0);
  // 400 attempts at 0.7 give 280 with a standard deviation of about 9, so 30 leaves room for
  // chance.
  EXPECT_NEAR(piecesAt({12, 0, 6}), 280, 30);
  EXPECT_NEAR(piecesAt({6, 0, -8}), 280, 30);
}

TEST_F(CustomerTraffic, OnlyACustomerWalkingToAShopDropsLitter) {
  SendEverybodyHome();
  const Handle<ClientCharacter> customer = Restore(R"({"Title":"Duck","SCQ":1,"CoroutineName":"GoWay_2"})", {9, 0, -6});
  const auto litterWhile = [&](std::string_view step) {
    // Resetting RubbishTime before each frame keeps a piece due throughout the step, so a count of
    // 0 means the step itself drops none.
    for (; customer->LastCoroutine == step; Frames(1)) customer->RubbishTime = 0;
    return Litter().size();
  };
  EXPECT_EQ(litterWhile("GoWay_2"), 0U);
  EXPECT_GT(litterWhile("GoShop"), 0U);
}

TEST_F(CustomerTraffic, KindsAlternateAndNobodyComesWithoutAnEscalator) {
  const auto nextKind = [] {
    Traffic().Spawn();
    return Traffic().ClientCharacters.back()->_CharacterItem->Title;
  };
  Traffic().UnlockNames = {"Fox", "Dragon", "Lion"};
  for (int pair = 0; pair < 5; ++pair) EXPECT_EQ(std::set({nextKind(), nextKind()}).size(), 2U);
  Traffic().UnlockNames = {"Fox"};
  EXPECT_EQ(nextKind() + nextKind(), "FoxFox");

  // Clears the customers already there, so that anybody found after the ticks must have come
  // without an escalator.
  Traffic().SaveObjectRoot->DestroyChildren();
  Traffic().Escalators[0]->SetSigned(false);
  Ticks(3);
  EXPECT_THAT(Traffic().ClientCharacters, testing::IsEmpty());
}

}  // namespace
}  // namespace kelvaro
