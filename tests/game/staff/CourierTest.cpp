/*
 * Sends parcels through the courier's queue and checks the boxes that result. An entry is a title,
 * optionally followed by "&" and a shop number. Owned joins delivered boxes and queued entries
 * into one list, so comparing it before and after shows whether a parcel was lost, doubled or
 * moved out of order. The large orders also check where thirty boxes settle around a door.
 */
#include <fmt/format.h>

#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "game/Layers.h"
#include "game/Scripts/Manager/ExpressageManager.h"
#include "game/Scripts/NPC/Courier/Courier.h"
#include "game/Scripts/Shop/PassageWay.h"
#include "tests/support/store/StaffFixture.h"

namespace kelvaro {
namespace {

using testing::ElementsAre;

class Deliveries : public StaffFixture {
 protected:
  static std::vector<std::string>& Queue() { return ExpressageManager::Instance->PackageList; }
  static Vec3 Door(int shop) { return Shop(shop).DoorRoot->Position(); }
  static bool DeliverAll(float seconds) {
    return PlayUntil([] { return Queue().empty(); }, seconds);
  }

  /// The titles of what has come, then of what is still queued.
  static std::vector<std::string> Owned() {
    std::vector<std::string> titles;
    for (const auto& box : Boxes()) titles.push_back(box->PackageName);
    // Without an "&" find returns npos, and substr then takes the whole entry as the title.
    for (const auto& parcel : Queue()) titles.push_back(parcel.substr(0, parcel.find('&')));
    return titles;
  }
};

TEST_F(Deliveries, ParcelsBecomeBoxesAtTheirDoorsOldestFirst) {
  const Vec3 deliveryPoint = PassageWay::Instance->CourierPoint_Shop->Position();
  // The entries try different endings. Both -1 and 99 lead to the common delivery point, while a
  // missing number and "two" end up at Door(4) here.
  const std::vector<std::pair<std::string, Vec3>> parcels = {
      {"沐浴露&-1", deliveryPoint}, {"甜甜圈&2", Door(2)},          {"洗发水&4", Door(4)},      {"食用油", Door(4)},
      {"纸杯蛋糕&two", Door(4)},    {"焦糖布丁&99", deliveryPoint}, {"超市小型货架&1", Door(1)}};
  for (const auto& parcel : parcels) Queue().push_back(parcel.first);
  const auto ordered = Owned();

  // Stops at the first notice, when one trip is done. The box count is then compared with the
  // courier's Boxs, which shows that a trip fills it.
  ASSERT_TRUE(PlayUntil([] { return !Notices().empty(); }, 60));
  EXPECT_THAT(Notices(), ElementsAre(Localization::Get("Courier.Delivered")));
  EXPECT_EQ(Boxes().size(), ExpressageManager::Instance->_Courier->Boxs.size());
  ASSERT_TRUE(DeliverAll(60));

  // Has to hold before the loop, which matches boxes to parcels by index.
  ASSERT_EQ(Owned(), ordered);
  for (std::size_t i = 0; i < parcels.size(); ++i) {
    const PackageBox& box = *Boxes()[i];
    EXPECT_LT(Apart(box.Position(), parcels[i].second), 2.2f) << parcels[i].first;
    EXPECT_EQ(box.Quantity, GameManager::TryGetDataObject_Item(box.PackageName)->Quantity);
    EXPECT_TRUE(box.IsFirst);
  }
}

TEST_F(Deliveries, AnUnknownParcelDoesNotHoldUpThoseBehindIt) {
  const LogCapture log;
  // The unknown title and the empty entry are dropped without a box, and the unknown one is logged
  // once.
  Queue() = {"没有这个&1", "", "沐浴露&1"};
  ASSERT_TRUE(DeliverAll(20));
  EXPECT_THAT(Owned(), ElementsAre("沐浴露"));
  EXPECT_EQ(log.Count("没有这个"), 1);
}

TEST_F(Deliveries, ASaveAtAnyMomentNeitherLosesNorDoublesAParcel) {
  Queue() = {"沐浴露", "洗发水&1", "食用油&1", "甜甜圈&2"};
  const auto ordered = Owned();
  // Lets the courier start, so that the first save falls during a delivery.
  Play(2);
  while (!Queue().empty()) {
    SaveAndReopen();
    ASSERT_EQ(Owned(), ordered);
    // Play goes on until the queue gets shorter, so each pass saves at a new stage and a stalled
    // delivery ends the test.
    const std::size_t waiting = Queue().size();
    ASSERT_TRUE(PlayUntil([&] { return Queue().size() < waiting; }, 30));
  }
  // Covers the moment when nothing is queued and everything exists as boxes.
  SaveAndReopen();
  EXPECT_EQ(Owned(), ordered);
}

class LargeOrder : public Deliveries, public testing::WithParamInterface<int> {};

/// How far the middle of a box is from the line along which customers walk in at the door.
float OffTheLane(const PackageBox& box, const Node& door) {
  // Takes away the part of the offset that runs along the door's direction. With the door facing
  // (0, 0, 1) and a box at (2, 0, 3) from it, the part along is 3 and the distance from the line
  // is 2.
  const Vec3 way = Flat(box.Position() - door.Position());
  const Vec3 along = glm::normalize(Flat(door.Forward()));
  return glm::length(way - along * glm::dot(way, along));
}

TEST_P(LargeOrder, ThirtyBoxesComeToRestUprightBeforeTheDoorAndOutOfTheWayIn) {
  constexpr float LaneHalfWidth = 1.3f;
  const int shop = GetParam();
  const Vec3 place = shop == -1 ? PassageWay::Instance->CourierPoint_Shop->Position() : Door(shop);
  Queue().assign(30, fmt::format("沐浴露&{}", shop));
  ASSERT_TRUE(DeliverAll(300));
  // The last boxes need time to settle before the check that their bodies sleep.
  Play(4);

  ASSERT_EQ(Boxes().size(), 30);
  for (const auto& box : Boxes()) {
    const Vec3 way = Flat(box->Position() - place);
    EXPECT_TRUE(box->GetNode().Get<RigidBody>()->IsSleeping());
    // An up vector with y above 0.99 allows a tilt of about 8 degrees.
    EXPECT_GT(box->GetNode().Up().y, 0.99f);
    EXPECT_GT(box->Position().y, -0.02f);
    EXPECT_LT(glm::length(way), 3);
    // A hit would mean that a wall or another obstacle lies between the place and the box, out of
    // the player's direct reach.
    EXPECT_FALSE(Physics::Raycast(place + WorldUp, glm::normalize(way), glm::length(way), Layers::StopsPlayer));
    // The delivery point has no shop door, so there is no lane to keep free.
    if (shop != -1) {
      EXPECT_GT(OffTheLane(*box, *Shop(shop).DoorRoot), LaneHalfWidth);
    }
  }
  // The first and last box stand for the pile: both must be within the bot's reach.
  for (const auto& box : {Boxes().front(), Boxes().back()}) {
    EXPECT_TRUE(Bot.Fetch(box));
    EXPECT_TRUE(Bot.PutDown());
  }
}

// The delivery point, an open shop, and two whose shutters are down.
INSTANTIATE_TEST_SUITE_P(Doors, LargeOrder, testing::Values(-1, 1, 5, 9));

}  // namespace
}  // namespace kelvaro
