/*
 * Checks customers and staff as they stand in a scene: whether feet, speed, hands, clothes and
 * parcels end up as they should. Models are made from the Rabbit prefab. The tests of the gait
 * drive a model by hand, moving its node or leaving it, advancing frames and calling `BeforeDraw`,
 * and then read a node that follows the left foot.
 */
#include "scenes/characters/Characters.h"

#include <algorithm>

#include "engine/navigation/PathGraph.h"
#include "game/Scripts/NPC/CharacterInfo.h"
#include "tests/support/WorldTest.h"

namespace kelvaro {
namespace {

class CharactersTest : public WorldTest {
 protected:
  CharactersTest() {
    Models::Load();
    RegisterCustomerModels();
  }

  static CharacterInfo& NewModel(Node& parent = Scenes::Root()) {
    return *Instantiate<CharacterInfo>({"Prefabs/Customer/Rabbit"}, parent);
  }
};

TEST_F(CharactersTest, APlantedFootStaysPutAtEverySpeed) {
  constexpr float ShortFrame = 0.004f;
  for (const float speed : {1.0f, 2.0f, 3.5f, 6.0f}) {
    Node& node = NewModel().GetNode();
    const Node& foot = node.Get<Animator>()->AddFollower("Foot", "FootL");
    // Taken in the resting pose, before a speed is set, with 0.001 to spare.
    const float floor = foot.Position().y + 0.001f;
    node.Get<Animator>()->SetFloat("Speed_f", speed);
    node.Get<ModelRenderer>()->BeforeDraw();

    float walkedOnIt = 0;
    float slid = 0;
    for (int frame = 0; frame < 500; ++frame) {
      const Vec3 before = foot.Position();
      TheWorld.Frame(ShortFrame);
      node.SetPosition(node.Position() + WorldForward * speed * ShortFrame);
      node.Get<ModelRenderer>()->BeforeDraw();
      // Only frames with the foot down at both ends count, so lifting off and touching down are
      // left out.
      if (std::max(before.y, foot.Position().y) > floor) continue;
      walkedOnIt += speed * ShortFrame;
      slid += glm::distance(before, foot.Position());
    }
    // In 500 frames of 0.004 s the node covers twice its speed. At speed 2 that is 4, of which the
    // foot must be down for more than 0.4, and it may slip by less than 15% of the stretch it was
    // down.
    EXPECT_GT(walkedOnIt, 0.2f * speed) << speed;
    EXPECT_LT(slid, 0.15f * walkedOnIt) << speed;
  }
}

// Speed_f says 2 but the node is never moved, so the pose has to go by the way actually covered,
// not by the parameter alone.
TEST_F(CharactersTest, OneWhoIsHeldUpStandsInsteadOfFreezingInMidStride) {
  Node& node = NewModel().GetNode();
  const Node& foot = node.Get<Animator>()->AddFollower("Foot", "FootL");
  const Vec3 standing = foot.LocalPosition();
  node.Get<Animator>()->SetFloat("Speed_f", 2);
  for (int frame = 0; frame < 50; ++frame) {
    Frames(1);
    node.Get<ModelRenderer>()->BeforeDraw();
  }
  EXPECT_LT(glm::distance(foot.LocalPosition(), standing), 0.005f);
}

TEST_F(CharactersTest, TheAgentsSpeedReachesWhicheverModelIsIn) {
  Scenes::Root().AddChild("Floor").Add<BoxCollider>(Vec3(20, 1, 20), Vec3(0, -0.5f, 0));
  Spawn([](Node& node) { node.Add<PathGraph>().Area = Bounds::Around(Vec3(0), Vec3(20)); });
  auto& character = *Spawn([](Node& node) { AddCharacter(node, 3); }).Get<AnimalAnimator>();
  const auto speed = [&] { return character._Animator->GetFloat("Speed_f"); };
  // Asked for while there is no model yet; the models that come later must still walk.
  character.SetAnimation(Animation::Eat);
  Frames(2);

  character.Agent->SetDestination({8, 0, 0});
  // The second round swaps the model in mid-walk without a new destination. Twice 0.6 s at speed 3
  // is at most 3.6 of the 8 to go, so the agent is still under way both times.
  for (int model = 0; model < 2; ++model) {
    if (character._Animator) character._Animator->DestroyNode();
    NewModel(character.GetNode());
    Play(0.6f);
    EXPECT_NEAR(speed(), 3, 0.1f);
  }

  character.Agent->SetEnabled(false);
  Frames(2);
  EXPECT_EQ(speed(), 0);
  character.Agent->SetEnabled(true);
  character.Agent->SetDestination({0, 0, 0});
  ASSERT_TRUE(PlayUntil([&] { return character.Agent->ReachedEndOfPath(); }, 5));
  Frames(1);
  EXPECT_EQ(speed(), 0);
}

TEST_F(CharactersTest, AHandStartsHiddenAndHoldsOneThingAtATime) {
  CharacterInfo& info = NewModel();
  info.AddHandItem({"Models/StaffBox"}, 0);
  info.AddHandItem({"Models/StaffBroom"}, 0);
  info.AddHandItem({"Models/StaffBox"}, 2);
  // Nothing shows for 2: the body's own renderer is the only one found and the right hand is
  // empty.
  info.ShowHand(2);
  EXPECT_EQ(info.GetNode().FindAll<ModelRenderer>().size(), 1U);
  EXPECT_TRUE(info.HandRoot_R->Children().empty());

  info.ShowHand(0);
  const auto held = info.HandRoot_L->FindAll<ModelRenderer>();
  ASSERT_EQ(held.size(), 1U);
  EXPECT_EQ(held[0]->GetModel().Name, "StaffBroom");

  info.AddHandItem({}, 0);
  EXPECT_FALSE(held[0]);
}

TEST_F(CharactersTest, ChangingClothesRepaintsOnlyThatCustomersClothes) {
  CharacterInfo& info = NewModel();
  info.AddHandItem({"Models/StaffBox"}, 0);
  info.ShowHand(0);
  auto expected = info.GetNode().Get<ModelRenderer>()->Materials;
  EXPECT_NE(expected[CharacterInfo::ClothesSlot], Material());

  // With a single material to choose from, the random pick is certain.
  info.Materials = {{.Tint = {0, 1, 0, 1}}};
  info.RandomMaterial();
  expected[CharacterInfo::ClothesSlot] = info.Materials[0];
  EXPECT_EQ(info.GetNode().Get<ModelRenderer>()->Materials, expected);
  EXPECT_THAT(info.HandRoot_L->Find<ModelRenderer>()->Materials, testing::Each(Material()));
}

TEST_F(CharactersTest, TheCouriersParcelsNeverOverlap) {
  std::vector<Handle<Node>> parcels;
  Spawn([&](Node& node) { parcels = AddParcels(AddStaff(node, "Courier", 2)); });
  const Vec3 size{0.5f, 0.36f, 0.4f};
  for (const Node* one : parcels) {
    EXPECT_FALSE(one->ActiveSelf());
    for (const Node* other : parcels) {
      // A parcel does overlap itself, so that is the one case where true is expected.
      const bool overlap = Bounds::Around(one->Position(), size).Intersects(Bounds::Around(other->Position(), size));
      EXPECT_EQ(overlap, one == other);
    }
  }
}

}  // namespace
}  // namespace kelvaro
