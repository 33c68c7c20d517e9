/*
 * Exercises boxes and litter that lie about the store: how they are saved, shoved, dropped, read
 * from damaged records, brought back and claimed. A test puts objects down through the fixture's
 * helpers or PackageBox::Create, lets the simulation run with Play, acts on them, plays on and
 * then compares positions and state. The wait before the act matters in the shove tests, because
 * they start from boxes that have settled. A Handle is tested for truth to learn whether its
 * object still exists.
 */
#include "scenes/hands/LooseObjects.h"

#include <algorithm>
#include <map>

#include "engine/navigation/PathAgent.h"
#include "engine/physics/BoxGeometry.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "game/Layers.h"
#include "game/Scripts/SaveObjectClass/Rubbish.h"
#include "game/Scripts/Shop/PassageWay.h"
#include "tests/support/store/HandsFixture.h"

namespace kelvaro {
namespace {

class LooseObjectsTest : public HandsFixture {
 protected:
  // Hangs the piece under the game's SaveObjectRoot, which is where the litter test looks for it
  // again after the store is reopened.
  static Handle<Rubbish> Drop(const Template& kind, Vec3 position) {
    return Instantiate<Rubbish>(kind, *Game().SaveObjectRoot, position, NoRotation);
  }
};

TEST_F(LooseObjectsTest, BoxesComeBackFromASaveAndAHeldOneLiesWhereItWasTaken) {
  Deliver(Shampoo, 12, {-3, 0, -5});
  Deliver("", 0, {-4, 0, -5});
  // The position is read while the box is in the hand, and the reloaded box has to lie within 5 cm
  // of it. The false given here comes back as the last field of the third record below.
  const Vec3 taken = Hold(SmallShelf, 1, false)->Position();
  SaveAndReopen();

  const std::vector<Handle<PackageBox>> boxes = Boxes();
  ASSERT_EQ(boxes.size(), 3U);
  // A record reads goods/units/flag. An empty box keeps both slashes, so its record starts with
  // one: "/0/True".
  EXPECT_EQ(boxes[0]->GetSaveData().ResourceInfo, "洗发水/12/True");
  EXPECT_EQ(boxes[1]->GetSaveData().ResourceInfo, "/0/True");
  EXPECT_EQ(boxes[2]->GetSaveData().ResourceInfo, "超市小型货架/1/False");
  EXPECT_EQ(boxes[0]->Icon_2->Picture, GameManager::TryGetDataObject_Item(Shampoo)->Icon);
  EXPECT_FALSE(boxes[1]->UICanvasRoot->ActiveSelf());
  EXPECT_TRUE(boxes[2]->ActiveSelf());
  EXPECT_LT(glm::distance(boxes[2]->Position(), taken), 0.05f);
}

TEST_F(LooseObjectsTest, ABoxShovedBySomebodyInAJamTakesItsPileAlongButGoesIntoNoWallNorThePlayer) {
  const Vec3 middle = InShop(Supermarket, {0, 0, -4});
  const Vec3 toWall = Shop(Supermarket).GetNode().Right();
  // The wall is found by a ray 20 cm above the floor, so the test does not depend on the shop's
  // exact width. Without a hit there is nothing to measure from, hence the ASSERT.
  const auto wall = Physics::Raycast(middle + WorldUp * 0.2f, toWall, 20, MaskOf(Layers::Wall));
  ASSERT_TRUE(wall);
  const Vec3 byTheWall = Vec3(wall->Point.x, middle.y, wall->Point.z) - toWall * (PackageBoxSize.x / 2 + 0.03f);

  const Vec3 single = InShop(Supermarket, {-2, 0, -3});
  PackageBox& lone = PackageBox::Create(Shampoo, 1, single, NoRotation);
  PackageBox& bottom = PackageBox::Create(Shampoo, 1, single + Vec3(-1.5f, 0, 0), NoRotation);
  // The upper box starts 5 mm clear of the lower one, so the two do not overlap at the start and
  // the upper one settles onto it.
  PackageBox& top = PackageBox::Create(Shampoo, 1, single + Vec3(-1.5f, PackageBoxSize.y + 0.005f, 0), NoRotation);
  PackageBox& walled = PackageBox::Create(Shampoo, 1, byTheWall, Yaw(YawOf(toWall)));
  const Vec3 player = InShop(Supermarket, {1, 0, -2});
  StandAt(player);
  // Its side a few centimetres from the player's body.
  const float playerRadius = Player::Instance->_AdvancedWalkerController->Radius;
  PackageBox& byThePlayer = PackageBox::Create(Shampoo, 1, player + Vec3(0, 0, playerRadius + 0.24f), NoRotation);
  Play(3);
  const std::vector<PackageBox*> all{&lone, &bottom, &top, &walled, &byThePlayer};
  const auto asleep = [](const PackageBox* box) { return box->GetNode().Get<RigidBody>()->IsSleeping(); };
  // A body still settling would add its own drift to the positions compared below, so the cases
  // begin only once the five are asleep.
  ASSERT_TRUE(std::ranges::all_of(all, asleep));

  // Moved and Still together name the five boxes in each case, so a box that moves without being
  // meant to is noticed as well. Where Moved is empty, the shove has to be refused altogether and
  // not merely cut short.
  const struct {
    const char* Name;
    PackageBox& Shoved;
    Vec3 Shove;
    std::vector<PackageBox*> Moved;
    std::vector<PackageBox*> Still;
  } cases[] = {{"a lone box", lone, {0.1f, 0, 0}, {&lone}, {&bottom, &top, &walled, &byThePlayer}},
               {"the foot of a pile", bottom, {0, 0, 0.1f}, {&bottom, &top}, {&lone, &walled, &byThePlayer}},
               {"the top of a pile", top, {0.1f, 0, 0}, {}, all},
               {"a box against a wall", walled, toWall * 0.15f, {}, all},
               {"a box against the player", byThePlayer, {0, 0, -0.1f}, {}, all}};
  for (const auto& test : cases) {
    // Boxes are not put back between cases: the lone box stays 10 cm further along after the first
    // one. The starting points are therefore taken anew each time.
    std::map<PackageBox*, Vec3> before;
    for (PackageBox* box : all) before[box] = box->Position();
    // The shove is handed straight to the obstacle, so no walking agent is needed to bring it
    // about.
    test.Shoved._PathObstacle->OnShoved(test.Shove);
    Play(1);
    for (PackageBox* box : test.Moved) {
      // The pile's upper box is held to the same shift as its foot, to within 1 cm, so it must
      // ride along and not lag behind.
      EXPECT_LT(glm::distance(box->Position(), before[box] + test.Shove), 0.01f) << test.Name;
    }
    for (PackageBox* box : test.Still) EXPECT_LT(glm::distance(box->Position(), before[box]), 0.01f) << test.Name;
    // An up vector with y above 0.99 leans less than about 8 degrees, so a box that was tipped
    // fails even if its position is right.
    for (PackageBox* box : all) EXPECT_GT(box->GetNode().Up().y, 0.99f) << test.Name;
    // Slid along the floor that bears it, a pile at rest costs the simulation nothing.
    EXPECT_TRUE(std::ranges::all_of(all, asleep)) << test.Name;
  }
}

/// How far above the floor the lowest corner of `box` is.
float LowestCornerAbove(const PackageBox& box, float floor) {
  // Takes the bounds of the collider's box as it is turned in the world, so a tilted box is
  // measured at its lowest corner and not at its node's position.
  return BoundsOf(box.GetNode().Get<BoxCollider>()->WorldBox()).Min.y - floor;
}

TEST_F(LooseObjectsTest, WhatRestsOnAShovedBoxButDoesNotRideAlongFallsOrTipsOntoTheFloor) {
  const float onTop = PackageBoxSize.y + 0.005f;
  // The shoves add up. In the first case 8 of -0.05 make -0.4, so a box that started 0.22 to the
  // other side ends 0.62 from the middle of the one that bore it. In the second, 10 of 0.05 take
  // one support from 0.3 to 0.8, and the bridge is left with the other at -0.3.
  const struct {
    const char* Name;
    /// Where each box stands, from the spot, and its yaw. The first is shoved, the last is the one that rests on it.
    std::vector<std::pair<Vec3, float>> Boxes;
    Vec3 Shove;
    int Shoves;
  } cases[] = {
      {"a box turned across another, off its middle", {{{0, 0, 0}, 0}, {{0.22f, onTop, 0}, 90}}, {-0.05f, 0, 0}, 8},
      {"a bridge over two boxes, one shoved away",
       {{{0.3f, 0, 0}, 0}, {{-0.3f, 0, 0}, 0}, {{0, onTop, 0}, 0}},
       {0.05f, 0, 0},
       10}};
  Vec3 spot = InShop(Supermarket, {-2, 0, -3});
  for (const auto& test : cases) {
    // The boxes of the case before are left where they fell, so each case is built 2 m further on.
    spot += Vec3(0, 0, 2);
    std::vector<PackageBox*> boxes;
    for (const auto& [place, yaw] : test.Boxes) {
      boxes.push_back(&PackageBox::Create(Shampoo, 1, spot + place, Yaw(yaw)));
    }
    Play(3);
    PackageBox& shoved = *boxes.front();
    PackageBox& resting = *boxes.back();
    // Makes sure that the last box really starts up on the others; otherwise finding it on the
    // floor at the end would prove nothing.
    ASSERT_GT(LowestCornerAbove(resting, spot.y), 0.3f) << test.Name;
    // Borne by boxes, though not over the middle of one, it is no pile's foot: no shove moves it on its own, and it
    // stands in nobody's way but through the boxes under it.
    const Vec3 borne = resting.Position();
    resting._PathObstacle->OnShoved(test.Shove);
    Play(0.05f);
    EXPECT_LT(glm::distance(resting.Position(), borne), 0.001f) << test.Name;
    EXPECT_FALSE(resting._PathObstacle->Minded) << test.Name;
    const Vec3 start = shoved.Position();
    // The shoves come in small steps with a little play between them, so the box on top can react
    // while its support moves away.
    for (int shove = 0; shove < test.Shoves; ++shove) {
      shoved._PathObstacle->OnShoved(test.Shove);
      Play(0.05f);
    }
    Play(4);
    // The shoved box must end exactly the sum of the shoves away, so the one falling off may
    // neither hold it back nor push it on.
    EXPECT_LT(glm::distance(shoved.Position(), start + test.Shove * static_cast<float>(test.Shoves)), 0.01f)
        << test.Name;
    // The box may come to lie flat or tipped, so the test asks only that its lowest corner is
    // within 3 cm of the floor.
    EXPECT_LT(LowestCornerAbove(resting, spot.y), 0.03f) << test.Name;
    // Woken, they come to rest again and cost the simulation nothing.
    for (const PackageBox* box : boxes) EXPECT_TRUE(box->GetNode().Get<RigidBody>()->IsSleeping()) << test.Name;
  }
}

TEST_F(LooseObjectsTest, ABoxThatFallsOffAPileIsInTheWayAsSoonAsItLands) {
  const Vec3 spot = InShop(Supermarket, {-2, 0, -3});
  // The agent stands exactly where the box is about to come down, 0.8 m from the pile.
  const PathAgent& waiting = Scenes::Root().AddChild("Waiting", spot).Add<PathAgent>();
  const Vec3 pile = spot + Vec3(-0.8f, 0, 0);
  PackageBox::Create(Shampoo, 1, pile, NoRotation);
  PackageBox& top = PackageBox::Create(Shampoo, 1, pile + WorldUp * (PackageBoxSize.y + 0.005f), NoRotation);
  Play(2);

  // It slips off onto the one who waits there, just after it last looked at what it stands on.
  top.time = 0;
  // Moves the box sideways at the height it already had, so that from here it has to fall on its
  // own.
  top.GetNode().SetPosition(spot + WorldUp * (PackageBoxSize.y + 0.005f));
  Play(0.6f);
  EXPECT_LT(top.Position().y, 0.05f);
  // The agent must have been moved out from under the box: measured over the ground, the two are
  // further apart than its radius plus half the box's depth. The 0.6 s covers both the fall and
  // the stepping aside, so a box that is noticed late fails here.
  EXPECT_GT(glm::length(Flat(waiting.Position() - top.Position())), waiting.Radius + PackageBoxSize.z / 2);
}

// The table shows how a record is read. The flag ignores case, a missing or unreadable flag counts
// as False, and a missing or unreadable quantity becomes -1, as does 99999999999, which is too
// large for a 32-bit int. Surplus fields are dropped. A damaged record costs one warning however
// many of its fields are bad: the empty one lacks them all and still gives one.
TEST_F(LooseObjectsTest, ADamagedBoxKeepsWhatCanBeReadAndCanStillBeThrownAway) {
  const struct {
    std::string Saved;
    std::string Kept;
    std::size_t Complaints;
  } cases[] = {{"洗发水/4/tRUE", "洗发水/4/True", 0},  {"", "/-1/False", 1},
               {"洗发水", "洗发水/-1/False", 1},       {"洗发水/4", "洗发水/4/False", 1},
               {"洗发水/x/True", "洗发水/-1/True", 1}, {"洗发水/99999999999/True", "洗发水/-1/True", 1},
               {"洗发水/4/yes", "洗发水/4/False", 1},  {"洗发水/4/True/more", "洗发水/4/True", 1}};
  for (const auto& [saved, kept, complaints] : cases) {
    const LogCapture log(Log::Level::Warning);
    const Handle<PackageBox> box = Instantiate<PackageBox>({"Prefabs/PackageBox"}, *Game().SaveObjectRoot);
    box->LoadSaveData(Random::NewUlid(), saved);
    EXPECT_EQ(box->GetSaveData().ResourceInfo, kept);
    EXPECT_EQ(log.Lines().size(), complaints) << saved;

    // A quantity of -1 must not turn the refund into a charge, so the gold may stay or rise but
    // not fall.
    const int gold = Game().Gold;
    box->Open();
    EXPECT_TRUE(Bot.ThrowAway()) << saved;
    EXPECT_GE(Game().Gold, gold) << saved;
  }
}

TEST_F(LooseObjectsTest, ABoxThatFellOutOfTheWorldComesBackWhereTheCourierLeavesBoxes) {
  PackageBox& hanging = Deliver(Shampoo, 1, {50, -9.9f, 0});
  // With its body off, this box cannot fall and stays just above -10. It is then put back at that
  // height, in case it sank while it was being delivered. The other box keeps its body and falls
  // from -10, so only that one may be brought back.
  hanging.GetNode().Get<RigidBody>()->SetEnabled(false);
  hanging.GetNode().SetPosition({50, -9.9f, 0});
  const PackageBox& lost = Deliver(Shampoo, 1, {60, -10, 0});
  Play(4);
  EXPECT_EQ(hanging.Position().x, 50);
  EXPECT_LT(glm::distance(lost.Position(), PassageWay::Instance->CourierPoint_Shop->Position()), 0.5f);
}

TEST_F(LooseObjectsTest, EveryKindOfLitterIsSavedWithItsAgeAndPickedUpByTouch) {
  Vec3 position{-6, 0, -5};
  // The position is advanced before it is used, so the pieces lie 1 m apart from x = -5 on and
  // each can be faced by itself.
  for (const Template& kind : LitterTemplates()) Drop(kind, position += WorldRight)->LiveTime = 4000;
  Frames(1);
  SaveAndReopen();

  const std::vector<Handle<Rubbish>> litter = Game().SaveObjectRoot->FindAll<Rubbish>();
  ASSERT_EQ(litter.size(), LitterTemplates().size());
  for (const Handle<Rubbish>& piece : litter) {
    // At least 4000 and not exactly that, because a piece may go on ageing once it is loaded.
    EXPECT_GE(piece->LiveTime, 4000);
    ASSERT_TRUE(Bot.Face(piece->GetNode()));
    EXPECT_TRUE(piece->_Outline->IsEnabled());
    EXPECT_TRUE(Bot.Press(1));
    EXPECT_FALSE(piece);
  }
  EXPECT_EQ(TimesPlayed("Clear"), std::ssize(litter));
}

TEST_F(LooseObjectsTest, AClaimOnLitterLapsesAfterThirtySecondsOfPlay) {
  const Handle<Rubbish> piece = Drop(LitterTemplates().front(), {-5, 0, -5});
  // Any node that lives on will do as the claimant, so that the claim can end only by lapsing.
  piece->ClearObject = Scenes::Root();
  Play(29);
  // At scale 0 the 5 s must not count. The claim has seen 29 s here and 30.2 s after the last
  // Play; had the pause counted, it would have lapsed at 34 s, before the check that it still
  // holds.
  Time::SetScale(0);
  Play(5);
  EXPECT_TRUE(piece->ClearObject);
  Time::SetScale(1);
  Play(1.2f);
  EXPECT_FALSE(piece->ClearObject);
  EXPECT_EQ(piece->nowtime, 0);
}

}  // namespace
}  // namespace kelvaro
