/*
 * Checks how facilities and decorations are placed from a held box by way of a ghost, which shows
 * where the unit would stand and turns red where it may not. Most tests aim, wait for the ghost to
 * arrive, press button 1 to place or button 2 to turn, and then look at the ghost's colour, the
 * box's quantity or the last child of a SaveObjectRoot. Where the ghost was before matters, since
 * it slides from cell to cell and can be held back on the way. The final test runs the goods that
 * use this tool through placing and dismantling.
 */
#include "game/Scripts/Interact/PlaceItem.h"

#include "game/catalogue/Decorate/DecorateItem.h"

#include "scenes/hands/LooseObjects.h"
#include "tests/support/store/FullStore.h"
#include "tests/support/store/HandsFixture.h"

namespace kelvaro {
namespace {

class PlaceItemTest : public HandsFixture {
 protected:
  /// The concourse is the service area's floor, where benches stand.
  static constexpr const char* Bench = "长椅";

  // Needs the PlaceItem tool in the hand, since the tool is used unchecked. Tests that outlive the
  // ghost keep it in a Handle instead.
  static Node& Ghost() { return *Tool<PlaceItem>()->ModeTransform; }

  // The ghost glides to its cell, so it is given 0.3 s before its position or colour is read.
  static void SettleOn(Vec3 point) {
    Gaze(point);
    Play(0.3f);
  }
};

TEST_F(PlaceItemTest, AFacilityStandsOnTheAimedCellWithTheTurnAskedFor) {
  StandAt({-4, 0, -8});
  Hold(Bench, 2, false);
  const Handle<Node> ghost = Ghost();
  // Cells are a quarter of a metre wide with centres at odd eighths: x = -4.05 lies between -4.25
  // and -4 and gives -4.125, and z = -5.2 gives -5.125.
  SettleOn({-4.05f, 0, -5.2f});
  // Four quarter turns must bring the angle back to 0 and not to 360.
  for (int turns = 0; turns < 4; ++turns) Bot.Press(2);
  EXPECT_EQ(Tool<PlaceItem>()->AngleY, 0);
  Play(0.3f);
  // Turning and placing follow at once, so the ghost is still on its way. The bench must get the
  // full 90 degrees asked for, not the angle the ghost has reached.
  Bot.Press(2);
  Bot.Press(1);

  const Node& placed = *Shop(0).SaveObjectRoot->Children().back();
  EXPECT_LT(glm::distance(placed.Position(), Vec3(-4.125f, 0.01f, -5.125f)), 1e-3f);
  EXPECT_NEAR(YawOf(placed.Forward()), 90, 1e-3);
  EXPECT_LT(YawOf(ghost->Forward()), 85) << "still turning";
  EXPECT_EQ(TimesPlayed("Place"), 1);

  Bot.Press(1);
  EXPECT_EQ(GhostColour(), Red) << "the first one is in the way";
  // The second and last unit goes elsewhere. With it both the ghost and the box disappear.
  EXPECT_TRUE(Bot.PlaceAt({-8, 0, -6}));
  EXPECT_FALSE(ghost);
  EXPECT_THAT(Boxes(), testing::IsEmpty());
}

TEST_F(PlaceItemTest, AGhostThatSlidesIntoAnObstacleIsHeldBackAndOneThatJumpsTurnsRed) {
  Place(Bench, 0, {-3, 0, -5});
  StandAt({-5, 0, -8});
  Hold(Bench, 1);
  SettleOn({-5.125f, 0, -5.125f});
  // One cell nearer would touch the bench. After so short a step the ghost stays on the last free
  // cell and remains white.
  SettleOn({-4.875f, 0, -5.125f});
  EXPECT_NEAR(Ghost().Position().x, -5.125f, 0.01f);
  EXPECT_EQ(GhostColour(), White);

  // Aimed 2 m from where it stood, the ghost does go to the blocked cell and shows red there. The
  // press that follows must leave the tool, and so the unit, in the hand.
  SettleOn({-3.125f, 0, -5.125f});
  EXPECT_NEAR(Ghost().Position().x, -3.125f, 0.01f);
  EXPECT_EQ(GhostColour(), Red);
  Bot.Press(1);
  ASSERT_TRUE(Tool<PlaceItem>());

  SettleOn({-5.125f, 0, -5.125f});
  SettleOn({-4.875f, 0, -5.125f});
  // A held-back ghost is still valid, and the unit goes where the ghost stands, not where the aim
  // points.
  Bot.Press(1);
  EXPECT_NEAR(Shop(0).SaveObjectRoot->Children().back()->Position().x, -5.125f, 0.01f);
}

TEST_F(PlaceItemTest, AGhostThatIsTurnedIntoAnObstacleTurnsRed) {
  Place(Bench, 0, {-3, 0, -4.5f});
  StandAt({-6, 0, -8});
  Hold(Bench, 1);
  ASSERT_TRUE(Bot.HoldOver({-3.125f, 0, -5.375f}, 180));
  // At 180 degrees the bench fits, so only the turn that follows can make it red.
  ASSERT_EQ(GhostColour(), White);
  Bot.Press(2);
  Play(0.3f);
  EXPECT_EQ(GhostColour(), Red);
}

// Each case gives the spot the player stands on and the point looked at from there.
TEST_F(PlaceItemTest, NothingIsPlacedWhereItWouldBeInTheWay) {
  const struct {
    const char* Place;
    Vec3 From;
    Vec3 Aim;
  } cases[] = {{"a doorway", {-12, 0, -1}, InShop(Supermarket, {0, 0, -0.8f})},
               {"before a doorway", {-11, 0, -1}, InShop(Supermarket, {0, 0, 0.8f})},
               {"an escalator's mouth", {-12, 0, 4}, {-10.6f, 0, 2}},
               {"an escalator", {-11, 0, 2}, {-8, 0.5f, 2}},
               {"the delivery point", {-9, 0, -5}, {-11.6f, 0, -4}},
               {"the courier's passage", {-13, 0, -8.5f}, {-16.5f, 0, -8.5f}},
               {"the atrium", {-4, 0, -3}, {-4, 0, 0}},
               {"a wall", InShop(Supermarket, {0, 0, -7}), InShop(Supermarket, {0, 0, -9.8f})},
               {"an unleased shop", InShop(Fastfood, {0, 0, 1}), InShop(Fastfood, {0, 0, -3})},
               {"an unleased shop, from within", InShop(Fastfood, {0, 0, -3}), InShop(Fastfood, {0, 0, -6})}};
  const Handle<PackageBox> box = Hold("垃圾桶", 1);
  for (const auto& [place, from, aim] : cases) {
    // Looks up between cases so that the ghost does not start from the place before, where it
    // might be held back on a free cell and stay white.
    Gaze(Bot.Feet() + WorldUp * 9.0f);
    StandAt(from);
    SettleOn(aim);
    // A hidden ghost is as good a refusal as a red one, for instance where the aim meets no floor.
    EXPECT_TRUE(!Ghost().ActiveSelf() || GhostColour() == Red) << place;
    Bot.Press(1);
    ASSERT_EQ(box->Quantity, 1) << place;
  }
  EXPECT_THAT(Notices(), testing::IsEmpty());
}

TEST_F(PlaceItemTest, LitterIsNotBuiltOver) {
  const Vec3 spot{-4, 0, -5};
  Node& litter = *Instantiate(LitterTemplates().front(), *Game().SaveObjectRoot, spot, NoRotation);
  Hold(Bench, 1);
  ASSERT_FALSE(Bot.PlaceAt(spot));

  // The same spot must accept the bench once the litter is gone, which shows that nothing else was
  // in the way.
  litter.Destroy();
  EXPECT_TRUE(Bot.PlaceAt(spot));
}

TEST_F(PlaceItemTest, AFloorWithoutAShopAboveItRefuses) {
  const Handle<PackageBox> box = Hold("垃圾桶", 1);
  ASSERT_TRUE(Bot.HoldOver({-4, 0, -5}, 0));
  // A ray from 1 m above the ghost finds the floor under it. Moved to the scene's root, that floor
  // no longer has a shop among its ancestors, though it looks and collides as before.
  Physics::Raycast(Ghost().Position() + WorldUp, -WorldUp, 2, Tool<PlaceItem>()->_LayerMask)
      ->Collider->GetNode()
      .SetParent(Scenes::Root());
  Bot.Press(1);
  EXPECT_EQ(box->Quantity, 1);
}

TEST_F(PlaceItemTest, TheGhostHidesAtTheCartAndGoesWithTheBox) {
  Hold(SmallShelf, 1);
  const Handle<Node> ghost = Ghost();
  ASSERT_TRUE(Bot.HoldOver({-10, 0, -7}, 0));
  Bot.AimAt(Cart().GetNode(), Tool<PlaceItem>()->_LayerMask, 4);
  Frames(1);
  EXPECT_FALSE(ghost->ActiveSelf());
  EXPECT_TRUE(Cart()._Outline->IsEnabled());

  Bot.PutDown();
  EXPECT_FALSE(ghost);
  EXPECT_FALSE(Cart()._Outline->IsEnabled());
  EXPECT_EQ(TimesPlayed("Throw"), 1);
}

// Bins and decorations serve wherever they stand; everything else serves only the shop that sells it.
TEST_F(PlaceItemTest, EverythingThatCanBeBoughtStandsOnlyWhereItServesAndIsDismantledByTouch) {
  // Index 0 is the service area, so leasing starts at 1. An unleased shop would refuse goods for a
  // reason that is not tested here.
  for (std::size_t shop = 1; shop < Game().ShopManagerList.size(); ++shop) Lease(shop);
  const FullStore::Spot concourse{{-4.125f, 0, -6.125f}, 270};
  const FullStore::Spot supermarket{InShop(Supermarket, {2, 0, -6}), 270};
  for (const DataObject_Item* item : Game().data->All<DataObject_Item>()) {
    if (item->HandItemPlacePrefab.Path != "Tools/PlaceItem") continue;
    const std::string& title = item->Title;
    const bool anywhere = title == "垃圾桶" || dynamic_cast<const DecorateItem*>(item);
    const bool forTheServiceArea = item->ShopIndex == 0;
    // Goods of the service area are tried in the supermarket, and those of a shop are tried on the
    // concourse.
    const FullStore::Spot foreign = forTheServiceArea ? supermarket : concourse;
    const auto own = forTheServiceArea ? concourse : FullStore::FreeSpot(title, Shop(item->ShopIndex));
    // There must be room on the foreign floor too, or a red ghost could be due to an obstacle.
    ASSERT_TRUE(own && FullStore::Fits(title, foreign)) << title << ": only the floor may refuse it";

    const Handle<PackageBox> box = Hold(title, 1, false);
    ASSERT_TRUE(Bot.HoldOver(foreign.Position, foreign.Yaw)) << title;
    EXPECT_EQ(GhostColour(), anywhere ? White : Red) << title;
    if (!anywhere) {
      Bot.Press(1);
      ASSERT_TRUE(box && box->Quantity == 1) << title << " was placed on another shop's floor";
    }

    const Handle<Node> placed = Bot.PlaceAt(own->Position, own->Yaw);
    ASSERT_TRUE(placed) << title;
    // Wherever it stands, a placed item belongs to the shop it is listed for, and it is saved with
    // the objects of that shop.
    EXPECT_EQ(placed->Parent(), Shop(item->ShopIndex).SaveObjectRoot) << title;
    ASSERT_TRUE(Bot.Use(placed, 3)) << title;
    EXPECT_FALSE(placed) << title;
    EXPECT_EQ(Boxes().at(0)->PackageName, title);
    // Dismantling leaves the item in a box again. The box is removed so that the next item is once
    // more the first one in Boxes().
    Boxes().at(0)->DestroyNode();
  }
}

}  // namespace
}  // namespace kelvaro
