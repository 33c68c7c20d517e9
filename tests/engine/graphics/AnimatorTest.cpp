/*
 * Poses a puppet of three joints and checks where its hand ends up. SetInteger picks a pose for a
 * layer, time passes with the frames, and the renderer's BeforeDraw works out the joints, so a
 * test that only plays frames sees no movement. The Hand node follows the joint of that name and
 * serves as the probe for most checks. Triggers on a node without a model and mistakes in the pose
 * file are covered at the end.
 */
#include "engine/graphics/Animator.h"

#include <fmt/format.h>

#include "tests/support/WorldTest.h"

namespace kelvaro {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Hop spreads four keys over two seconds, half a second apart, and goes from the last back to the
// first. It rests from 0 to 0.5, is at its height at 1 and is down again at 1.5.
constexpr const char* Poses = R"({
  "joints": ["Body", "Arm", "Hand"],
  "limbs": {"Arm": "Hand"},
  "layers": {
    "Whole": [{"value": 1, "pose": "Sit"}, {"value": 2, "pose": "Spin"}, {"value": 3, "pose": "Hop"}],
    "Upper": [{"value": 1, "pose": "Carry"}]
  },
  "poses": {
    "Sit": {"Body": {"move": [0, -1, 0]}, "Hand": {"move": [0, 0, -1]}},
    "Spin": {"Body": {"turn": [0, 90, 0]}},
    "Hop": {"seconds": 2, "Body": {"move": [[0, 0, 0], [0, 0, 0], [0, 1, 0], [0, 0, 0]]}},
    "Carry": {"Hand": {"at": [1, 2, 2]}}
  }
})";

MATCHER_P(IsAt, point, "") {
  *result_listener << fmt::format("({}, {}, {})", arg.x, arg.y, arg.z);
  return glm::distance(arg, point) < 1e-3f;
}

class AnimatorTest : public WorldTest {
 protected:
  AnimatorTest() {
    // The number is the index of the parent, -1 for none. Hand hangs from Body and not from Arm,
    // so Arm reaches it only through "limbs". The joints must be there before the Animator is
    // added, which refuses poses for joints it cannot find.
    Puppet.Joints = {{"Body", -1, {0, 1, 0}}, {"Arm", 0, {1, 2, 0}}, {"Hand", 0, {1, 1, 0}}};
    Spawn([this](Node& node) {
      Renderer = node.Add<ModelRenderer>(Puppet);
      Subject = node.Add<Animator>(Controller, Renderer);
      Hand = Subject->AddFollower("Hand", "Hand");
    });
  }

  void Watch(float seconds) {
    // Rounded, because a division such as 0.3 by the frame time may fall just short of a whole
    // number and lose a frame.
    for (long frame = std::lround(seconds / FrameTime); frame > 0; --frame) {
      Frames(1);
      Renderer->BeforeDraw();
    }
  }

  const AnimatorController Controller = AnimatorController::Read(Json::Parse(Poses, "puppet.json"));
  Model Puppet;
  Handle<ModelRenderer> Renderer;
  Handle<Animator> Subject;
  Handle<Node> Hand;
};

TEST_F(AnimatorTest, PosesNothingUntilDrawnAndThenShowsThePresentPoseAtOnce) {
  Subject->SetInteger("Whole", 2);
  Play(1);
  EXPECT_TRUE(Renderer->JointMatrices.empty());

  Renderer->BeforeDraw();
  // Hand rests one to the right of Body, at (1, 1, 0). A turn of 90 degrees about Body takes that
  // offset to (0, 0, -1).
  EXPECT_THAT(Hand->Position(), IsAt(Vec3(0, 1, -1)));
  EXPECT_THAT(Hand->Forward(), IsAt(WorldRight));

  // No pose has the value 99, so the puppet goes back to rest.
  Subject->SetInteger("Whole", 99);
  Play(1);
  Renderer->BeforeDraw();
  EXPECT_THAT(Hand->Position(), IsAt(Vec3(1, 1, 0)));
}

TEST_F(AnimatorTest, ALaterLayerTakesOnlyTheJointsItNamesAndLimbsReachTheirEnds) {
  Subject->SetInteger("Whole", 1);
  Subject->SetInteger("Upper", 1);
  Renderer->BeforeDraw();

  // Sit lowers Body by one and Carry puts Hand at (1, 2, 2) relative to the unmoved Body, which
  // gives (1, 1, 2). Sit's own move of Hand is replaced, not added.
  EXPECT_THAT(Hand->Position(), IsAt(Vec3(1, 1, 2)));
  const Mat4 arm = Renderer->JointMatrices[1];
  // The upper end of Arm sinks with Body, while its lower end, where Hand rests, is stretched to
  // the new place of Hand.
  EXPECT_THAT(Vec3(arm * Vec4(1, 2, 0, 1)), IsAt(Vec3(1, 1, 0)));
  EXPECT_THAT(Vec3(arm * Vec4(1, 1, 0, 1)), IsAt(Hand->Position()));
}

TEST_F(AnimatorTest, BlendsWithoutAJumpEvenWhenInterrupted) {
  Watch(0.1f);
  // The second change comes after 6 frames and the third after 3, likely in the middle of a blend.
  for (const auto& [value, frames] : {std::pair{1, 6}, {0, 3}, {1, 20}}) {
    Subject->SetInteger("Whole", value);
    for (int frame = 0; frame < frames; ++frame) {
      const Vec3 before = Hand->Position();
      Watch(FrameTime);
      // Going straight to Sit would move the hand by (0, -1, -1), about 1.41 in one frame.
      EXPECT_LT(glm::distance(before, Hand->Position()), 0.25f);
    }
  }
  EXPECT_THAT(Hand->Position(), IsAt(Vec3(1, 0, -1)));
}

TEST_F(AnimatorTest, LoopsFromWhenThePoseWasSetAndHoldsStillBetweenEqualKeys) {
  // Time that passes before the pose is set must not count towards its loop.
  Play(0.3f);
  Subject->SetInteger("Whole", 3);
  for (int loop = 0; loop < 2; ++loop) {
    Watch(0.3f);
    EXPECT_NEAR(Hand->Position().y, 1, 1e-3f);
    Watch(0.7f);
    EXPECT_NEAR(Hand->Position().y, 2, 1e-3f);
    // Setting the value it already has must not restart the loop. If it did, the next round would
    // start a second into it and be out of step.
    Subject->SetInteger("Whole", 3);
    Watch(1);
  }
}

TEST_F(AnimatorTest, ATriggerPlaysOnceAndLeavesTheNodeAtRestHoweverItEnds) {
  Node& counter = Spawn([](Node& node) { node.Add<Animator>("Counter"); });
  Animator& animator = *counter.Get<Animator>();

  animator.SetTrigger("Add");
  Play(0.1f);
  EXPECT_GT(counter.LocalScale().x, 1.2f);
  animator.SetTrigger("Sub");
  Play(0.1f);
  EXPECT_LT(counter.LocalScale().x, 0.8f);
  Play(1);
  EXPECT_EQ(counter.LocalScale(), Vec3(1));

  animator.SetTrigger("Add");
  Play(0.1f);
  // Switched off halfway, the animation gets no more frames in which to put the scale back.
  counter.SetActive(false);
  EXPECT_EQ(counter.LocalScale(), Vec3(1));
}

TEST_F(AnimatorTest, BadPosesAreRefusedByFileAndField) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"idle": ["Nap"], "poses": {}})", "idle[0]: no pose is called Nap"},
      {R"({"idle": ["A"], "poses": {"A": {"Wing": {}}}})", "poses.A.Wing: no joint"},
      {R"({"triggers": {"A": {"Node": {"turn": []}}}})", "triggers.A.Node.turn"},
      {R"({"triggers": {"A": {"seconds": 0}}})", "triggers.A.seconds"},
      {R"({"gaits": [{"speed": 1, "stride": 0, "pose": "A"}], "poses": {"A": {}}})", "gaits[0].stride"},
  };
  for (const auto& [text, problem] : cases) {
    const Json json = Json::Parse(text, "bad.json");
    EXPECT_THAT([&] { AnimatorController::Read(json); }, ThrowsMessage<DataError>(HasSubstr(problem)));
  }

  // The same controller now names a joint that the model does not have.
  Puppet.Joints.pop_back();
  EXPECT_THROW(Renderer->GetNode().Add<Animator>(Controller, Renderer), DataError);
}

}  // namespace
}  // namespace kelvaro
