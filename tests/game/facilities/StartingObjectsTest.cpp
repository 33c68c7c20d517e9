/*
 * Checks what a newly entered game has already placed in its shops. The tests look up objects
 * under each shop's SaveObjectRoot, inspect their fields or probe the physics world around them,
 * and in two cases repeat the check after SaveAndReopen, so that what is granted at the start can
 * be told from what is loaded. Objects are looked up anew after a reload rather than held across
 * it.
 */
#include <algorithm>

#include "engine/navigation/PathAgent.h"
#include "engine/physics/Physics.h"
#include "game/Layers.h"
#include "game/Scripts/Interact/InteractItem.h"
#include "game/Scripts/SaveObjectClass/JanitorCart.h"
#include "game/Scripts/SaveObjectClass/LockerRoom.h"
#include "game/Scripts/SaveObjectClass/Shelf.h"
#include "tests/support/store/FacilityTest.h"

namespace kelvaro {
namespace {

using StartingObjectsTest = FacilityTest;

TEST_F(StartingObjectsTest, EveryShopWithWorkHasItsOwnStationAndNoneCanBeDismantled) {
  for (const ShopManager* shop : Game().ShopManagerList) {
    SCOPED_TRACE(shop->FileName);
    const auto stations = shop->SaveObjectRoot->FindAll<StockClerkClass>();
    // GameRoom is the one shop expected to have no station. A wrong count ends the whole test, not
    // just this pass of the loop.
    ASSERT_EQ(stations.size(), shop->FileName == "GameRoom" ? 0U : 1U);
    for (const StockClerkClass* station : stations) {
      const std::string job = station->GetNode().Get<JanitorCart>() ? "Cleaner" : shop->FileName + "Clerk";
      for (const auto* staff : station->StockClerkClasseList) EXPECT_THAT(staff->Title, testing::StartsWith(job));
      EXPECT_FALSE(station->GetNode().Get<InteractItem>()->InteractSprite_3);
      // The box is centred 0.5 above the spawn point, so its underside stays above a floor at the
      // point's height and only something standing in the worker's place overlaps it.
      const TurnedBox worker{station->SpawnPoint->Position() + WorldUp * 0.5f, Vec3(0.3f)};
      EXPECT_TRUE(Physics::OverlapBox(worker, Layers::Ground).empty());
    }
  }
}

TEST_F(StartingObjectsTest, TheFirstShelfsStockIsGivenOnce) {
  const auto stocked = [](const Node& root) {
    return std::ranges::count_if(root.FindAll<ShelfPoint>(), [](const auto& slot) { return slot->IsStocked(); });
  };
  ASSERT_EQ(stocked(*Shop(1).SaveObjectRoot), 2);
  // A shelf put down during play has to start empty, or each new shelf would bring free goods.
  EXPECT_EQ(stocked(Put<Shelf>("超市小型货架").GetNode()), 0);

  // One of the two stocked slots is emptied before the save. After the load, 2 would mean that the
  // stock was given again, and 0 that the rest was lost.
  Shop(1).SaveObjectRoot->Find<ShelfPoint>()->RemoveAllItem();
  SaveAndReopen();
  EXPECT_EQ(stocked(*Shop(1).SaveObjectRoot), 1);
}

TEST_F(StartingObjectsTest, ASignedChangingRoomStaysOpenAfterALoadAndOffersNoSecondSigning) {
  const auto expectOpen = [](LockerRoom& room, bool open) {
    // The eye is 2 in front of the room and the ray runs 3 back, so it reaches past the room's
    // origin and meets whatever covers the entrance.
    const Vec3 eye = room.GetNode().ToWorld({0, 1.5f, 2});
    const auto seen = Physics::Raycast(eye, -room.GetNode().Forward(), 3, Layers::Lookable);
    // A ray that hits nothing counts as no offer, just like a hit on something without an
    // InteractItem.
    EXPECT_EQ(seen && seen->Get<InteractItem>(), !open);
    EXPECT_EQ(room.Mode->ActiveSelf(), !open);
    EXPECT_EQ(room.Door_1->ActiveSelf(), open);
    EXPECT_EQ(room.Door_2->ActiveSelf(), !open);
    EXPECT_EQ(Book(room), open ? 0 : -1);
  };
  const auto expectOnlyTheFirstOpen = [&] {
    const auto rooms = Shop(3).SaveObjectRoot->FindAll<LockerRoom>();
    ASSERT_EQ(rooms.size(), 2U);
    expectOpen(*rooms[0], true);
    expectOpen(*rooms[1], false);
  };
  // Find has to return the same room that FindAll lists first, since expectOnlyTheFirstOpen tests
  // rooms by index.
  Shop(3).SaveObjectRoot->Find<LockerRoom>()->_Escalator->SetSigned(true);
  expectOnlyTheFirstOpen();
  SaveAndReopen();
  expectOnlyTheFirstOpen();
}

TEST_F(StartingObjectsTest, ACharacterCanWalkIntoAChangingRoom) {
  const ShopManager& shop = Lease(3);
  const Vec3 inside = shop.SaveObjectRoot->Find<LockerRoom>()->InteractivePoint->Position();
  auto& walker = Scenes::Root().AddChild("Walker", shop.GetNode().ToWorld({0, 0, -3})).Add<PathAgent>();
  walker.SetDestination(inside);
  // Heights are dropped from both points, so a difference between floor and marker does not count.
  // Arrival means within 0.3 in at most 10 seconds.
  EXPECT_TRUE(PlayUntil([&] { return glm::distance(Flat(walker.Position()), Flat(inside)) < 0.3f; }, 10));
}

}  // namespace
}  // namespace kelvaro
