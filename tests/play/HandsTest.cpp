/*
 * Drives a bot's hands through the store: boxes are delivered, fetched, placed, stocked and
 * emptied, and the tests then read the scene to see what came of it. Inventory turns placed
 * objects and boxes into sorted text, and ExpectToSurviveASave compares that text across a save
 * and a reopening. Handles taken before a reopening are looked up again afterwards, through Newest
 * or Boxes. Refusals are checked twice, by the colour of the ghost and by a press that must leave
 * the box full.
 */
#include <fmt/format.h>

#include <algorithm>

#include "game/Scripts/Manager/UIManager.h"
#include "game/Scripts/SaveObjectClass/Beverage.h"
#include "game/Scripts/SaveObjectClass/Cooker.h"
#include "game/Scripts/SaveObjectClass/PickupCounter.h"
#include "game/Scripts/SaveObjectClass/Shelf.h"
#include "tests/support/store/FullStore.h"
#include "tests/support/store/HandsFixture.h"

namespace kelvaro {
namespace {

class PlayingByHand : public HandsFixture {
 protected:
  static constexpr const char* Grill = "汉堡机";

  /// Every placed object and box, as it would be saved, but for the last digits of its pose.
  static std::vector<std::string> Inventory() {
    std::vector<std::string> lines;
    for (const auto& object : Scenes::Root().FindAll<SaveObjectClass>()) {
      if (!object->ResourceName.starts_with("Facility/") && object->ResourceName != "PackageBox") continue;
      // Positions are compared in twentieths of a unit: 1.234 becomes 24.68 and rounds to 25, so a
      // tiny drift from saving seldom changes the line.
      const Vec3i at = glm::round(object->Position() * 20.0f);
      // Adding 360 before the remainder turns a yaw of -90 into 270. Rounding comes first, so
      // 359.7 gives 720 and then 0, the same as a yaw of 0.
      lines.push_back(fmt::format("{} {} at {},{},{} facing {}: {}", object->UIID, object->ResourceName, at.x, at.y,
                                  at.z, std::lround(YawOf(object->GetNode().Forward()) + 360) % 360,
                                  object->GetSaveData().ResourceInfo.value_or("")));
    }
    // Sorting makes the comparison independent of the order in which FindAll meets the objects.
    // Duplicates stay, so two equal boxes still count as two.
    std::ranges::sort(lines);
    return lines;
  }

  // The first list must be taken before SaveAndReopen, as Inventory reads the live scene. Gold,
  // staff and the clock are not compared here.
  void ExpectToSurviveASave() {
    const std::vector<std::string> before = Inventory();
    SaveAndReopen();
    SendCustomersAway();
    EXPECT_EQ(Inventory(), before);
  }

  // Relies on new objects coming last under the shop's SaveObjectRoot. The shop must already hold
  // a T, since back() needs a list that is not empty.
  template <class T>
  static Handle<T> Newest(std::size_t shop) {
    return Shop(shop).SaveObjectRoot->FindAll<T>().back();
  }
};

TEST_F(PlayingByHand, AShelfIsPlacedStockedUnloadedAndDismantled) {
  ASSERT_TRUE(Bot.Fetch(Deliver(SmallShelf, 1, {-9, 0, -6})));
  const Handle<Node> placed = Bot.PlaceAt(InShop(Supermarket, {2, 0, -6}), 90);
  ASSERT_TRUE(placed);
  EXPECT_EQ(placed->Parent(), Shop(Supermarket).SaveObjectRoot);
  EXPECT_NEAR(YawOf(placed->Forward()), 90, 0.01);
  ASSERT_TRUE(Bot.ThrowAway());

  const Handle<PackageBox> goods = Deliver(Shampoo, 5, {-10, 0, -6});
  ASSERT_TRUE(Bot.Fetch(goods));
  // The limit of 2 leaves 3 of the 5 units in the box. They have to survive the save, and the call
  // without a limit below then returns 3.
  EXPECT_EQ(Bot.Stock(placed->Get<Shelf>()->ShelfPoints[0], 2), 2);
  ASSERT_TRUE(Bot.PutDown());
  Play(3);
  ExpectToSurviveASave();

  const Handle<Shelf> shelf = Newest<Shelf>(Supermarket);
  ASSERT_TRUE(Bot.Fetch(Boxes().at(0)));
  EXPECT_EQ(Bot.Stock(shelf->ShelfPoints[3]), 3);
  ASSERT_TRUE(Bot.ThrowAway());
  EXPECT_THAT(Boxes(), testing::IsEmpty());

  // Use succeeds even when the shelf refuses to go, so the handle is what tells whether it still
  // stands. Action 2 clears the goods off, and only then does action 3 dismantle it.
  ASSERT_TRUE(Bot.Use(shelf->GetNode(), 3));
  ASSERT_TRUE(shelf) << "it still holds goods";
  ASSERT_TRUE(Bot.Use(shelf->GetNode(), 2));
  ASSERT_TRUE(Bot.Use(shelf->GetNode(), 3));
  EXPECT_FALSE(shelf);
  std::vector<std::string> contents;
  for (const auto& box : Boxes()) contents.push_back(*box->GetSaveData().ResourceInfo);
  // Each stocked point comes back as a box of its own: 2 and 3 units are not merged into 5. The
  // shelf makes the third box.
  EXPECT_THAT(contents, testing::UnorderedElementsAre("洗发水/2/False", "洗发水/3/False", "超市小型货架/1/False"));

  Play(2);
  ASSERT_TRUE(Bot.Fetch(Boxes().back()));
  EXPECT_TRUE(Bot.PlaceAt(InShop(Supermarket, {-2, 0, -7}), 180));
}

TEST_F(PlayingByHand, AKitchenIsBuiltFedAndServesAMeal) {
  Lease(Fastfood);
  const Vec3 door = InShop(Fastfood, {0, 0, 2});
  // The four fixtures stand at -3, -1.1, 0.8 and 2.7, 1.9 apart in a row.
  float along = -3;
  for (const char* title : {"汉堡机", "薯条机", "饮料机", "取餐台"}) {
    ASSERT_TRUE(Bot.Fetch(Deliver(title, 1, door, false))) << title;
    ASSERT_TRUE(Bot.PlaceAt(InShop(Fastfood, {along, 0, -6}), YawOf(Shop(Fastfood).GetNode().Forward()))) << title;
    along += 1.9f;
  }
  // True only if the machine takes every unit delivered. The && keeps Feed from running with empty
  // hands after a failed fetch.
  const auto feed = [&](const char* material, int units, Handle<KitchenFixture> machine) {
    return Bot.Fetch(Deliver(material, units, door, false)) && Bot.Feed(machine) == units;
  };
  // Two units go into the grill and two meals are served, one before the save and one after it.
  // The grill is empty at the end only if the remaining unit was saved and then used.
  ASSERT_TRUE(feed("汉堡物料", 2, Newest<Hamburger>(Fastfood)));
  ASSERT_TRUE(feed("薯条物料", 2, Newest<Chips>(Fastfood)));
  ASSERT_TRUE(feed("饮料物料", 1, Newest<Beverage>(Fastfood)));

  ASSERT_TRUE(Bot.ServeMeal(Newest<PickupCounter>(Fastfood)));
  EXPECT_TRUE(Newest<PickupCounter>(Fastfood)->HasMeal(0));
  ExpectToSurviveASave();
  EXPECT_TRUE(Bot.ServeMeal(Newest<PickupCounter>(Fastfood)));
  EXPECT_TRUE(Newest<Hamburger>(Fastfood)->IsEmpty());
}

TEST_F(PlayingByHand, AGrillIsRefusedOnTheConcourseAndPlacedInTheFastFoodRestaurant) {
  Lease(Fastfood);
  const float frontward = YawOf(Shop(Fastfood).GetNode().Forward());
  const FullStore::Spot concourse{{-5.125f, 0, -5.125f}, frontward};
  // Shows that the spot is free, so the red ghost below comes from where the spot lies and not
  // from a collision.
  ASSERT_TRUE(FullStore::Fits(Grill, concourse)) << "nothing but the floor stands in its way";
  const Handle<PackageBox> box = Deliver(Grill, 1, InShop(Fastfood, {0, 0, 2}));
  ASSERT_TRUE(Bot.Fetch(box));

  ASSERT_TRUE(Bot.HoldOver(concourse.Position, concourse.Yaw));
  EXPECT_EQ(GhostColour(), Red);
  Bot.Press(1);
  EXPECT_EQ(box->Quantity, 1);
  EXPECT_THAT(Shop(0).SaveObjectRoot->FindAll<Hamburger>(), testing::IsEmpty());

  const Vec3 inside = InShop(Fastfood, {0, 0, -6});
  ASSERT_TRUE(Bot.HoldOver(inside, frontward));
  EXPECT_EQ(GhostColour(), White);
  const Handle<Node> placed = Bot.PlaceAt(inside, frontward);
  ASSERT_TRUE(placed);
  EXPECT_EQ(placed->Parent(), Shop(Fastfood).SaveObjectRoot);
  // One sound for two presses: the refused one must stay silent.
  EXPECT_EQ(TimesPlayed("Place"), 1);
}

// Litter falls in the shops too, but benches and cash machines serve only the customers on their way out.
TEST_F(PlayingByHand, ABinStandsInALeasedShopAndABenchDoesNotNorABinInAClosedShop) {
  constexpr std::size_t Dessert = 2;
  ASSERT_FALSE(Shop(Dessert).IsSigned);
  const float frontward = YawOf(Shop(Supermarket).GetNode().Forward());
  const Vec3 inside = InShop(Supermarket, {2, 0, -6});
  const Handle<PackageBox> bench = Deliver("长椅", 1, InShop(Supermarket, {0, 0, 2}));
  ASSERT_TRUE(Bot.Fetch(bench));
  ASSERT_TRUE(Bot.HoldOver(inside, frontward));
  EXPECT_EQ(GhostColour(), Red);
  Bot.Press(1);
  EXPECT_EQ(bench->Quantity, 1);
  ASSERT_TRUE(Bot.PutDown());

  const Handle<PackageBox> bin = Deliver("垃圾桶", 1, InShop(Supermarket, {1, 0, 2}));
  ASSERT_TRUE(Bot.Fetch(bin));
  ASSERT_TRUE(Bot.HoldOver(InShop(Dessert, {0, 0, 1}), frontward)) << "over the fence";
  EXPECT_EQ(GhostColour(), Red);
  Bot.Press(1);
  EXPECT_EQ(bin->Quantity, 1);
  // This is the spot that refused the bench, so the bench was turned away for what it is and not
  // for lack of room. The bin comes from the same box that was refused in the closed shop.
  const Handle<Node> placed = Bot.PlaceAt(inside, frontward);
  ASSERT_TRUE(placed);
  EXPECT_EQ(placed->Parent(), Shop(Supermarket).SaveObjectRoot);
}

TEST_F(PlayingByHand, AGrillThatAnOlderGameLeftOnTheConcourseStaysThere) {
  // Puts the grill on the concourse without the hands, which would refuse it there. Loading must
  // neither move nor drop it.
  Place(Grill, 0, {-5, 0.01f, -6}, 90);
  ExpectToSurviveASave();
  EXPECT_EQ(Shop(0).SaveObjectRoot->FindAll<Hamburger>().size(), 1);
}

TEST_F(PlayingByHand, ThreeFingersWalkLookAndPressAtOnce) {
  Hold(SmallShelf, 1);
  const Vec3 start = Bot.Feet();
  const float heading = YawOf(Bot.Hands().GetNode().Forward());
  const Vec2 left{250, 450};
  const Vec2 right{800, 300};
  const Vec2 button = ContextButtons().InteractButton_2->Area().ScreenRect().Center();
  // Each finger keeps its own id: 1 drags to walk, 2 swipes to look and 3 presses the button.
  // Fingers 1 and 2 stay down to the end.
  Input::TouchDown(1, left);
  Input::TouchDown(2, right);
  Input::TouchDown(3, button);
  Input::TouchMove(1, left - Vec2(0, 100));
  // Moves the looking finger 10 pixels a frame, with offsets counted from where it first touched.
  // The first call ends at 90 and the second goes on from 100, so the view never jumps back.
  const auto swipe = [&](int from, int to) {
    for (int pixels = from; pixels < to; pixels += 10) {
      Input::TouchMove(2, right + Vec2(pixels, 0));
      Frames(1);
    }
  };
  swipe(0, 100);
  // The button is released halfway through the swipe, so its press has to register while the other
  // two fingers are still at work.
  Input::TouchUp(3, button);
  swipe(100, 200);

  EXPECT_EQ(Tool<PlaceItem>()->AngleY, 90);
  EXPECT_GT(glm::distance(Bot.Feet(), start), 1.4f);
  EXPECT_GT(DeltaAngle(heading, YawOf(Bot.Hands().GetNode().Forward())), 30);
}

}  // namespace
}  // namespace kelvaro
