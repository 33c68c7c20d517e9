/*
 * Walks a body through small worlds of blocks and checks where it ends up. The fixture gives one
 * node its own input sources, Stick for the legs and Drag for the view, so a test sets their
 * fields and then runs frames. The walker takes its heading from the camera's node, so turning the
 * view changes where the same push leads. A push stays set once its frames have run, so coming to
 * rest takes a further walk with a zero push.
 */
#include "engine/physics/Walker.h"

#include "engine/graphics/Camera.h"
#include "tests/engine/physics/PhysicsTest.h"

namespace kelvaro {
namespace {

struct Stick : CharacterInput {
  Vec2 Push{0};
  bool Jump = false;

  float GetHorizontalMovementInput() override { return Push.x; }
  float GetVerticalMovementInput() override { return Push.y; }
  bool IsJumpKeyPressed() override { return Jump; }
};

struct Drag : CameraInput {
  Vec2 Push{0};

  float GetHorizontalCameraInput() override { return Push.x; }
  float GetVerticalCameraInput() override { return Push.y; }
};

class Walker : public PhysicsTest {
 protected:
  void Walk(Vec2 push, float seconds, float frameRate = 60) {
    Body.Get<Stick>()->Push = push;
    for (int i = 0; i < std::lround(seconds * frameRate); ++i) TheWorld.Frame(1 / frameRate);
  }

  Node& Body = Spawn([](Node& node) {
    auto& camera = node.AddChild("Eye", {0, 1.55f, 0}).Add<CameraController>();
    camera.Input = node.Add<Drag>();
    auto& walker = node.Add<AdvancedWalkerController>();
    walker.Input = node.Add<Stick>();
    walker.View = camera.GetNode();
  });
  // Searches Body, so it has to be declared after it.
  CameraController& View = *Body.Find<CameraController>();
};

TEST_F(Walker, GoesWhereTheViewFacesAtOnePaceWhateverTheFrameRate) {
  Body.Get<Drag>()->Push = {0.36f, 1};
  Play(1);
  Body.Get<Drag>()->Push = {0, 0};
  EXPECT_NEAR(View.Angles().x, View.PitchLimit, 0.01f);
  EXPECT_NEAR(View.Angles().y, 90, 0.01f);

  for (const float frameRate : {5.0f, 30.0f, 240.0f}) {
    Body.SetPosition(Vec3(0));
    Walk({1, 1}, 1, frameRate);
    Walk({0, 0}, 1, frameRate);
    // With the view at 90 degrees, forward is +x and right is -z. The diagonal push covers 4 in
    // all, 2.83 along each axis, so it is no faster than a straight one.
    EXPECT_THAT(Body.Position(), IsNear(Vec3(2.83f, 0, -2.83f), 0.02f)) << frameRate;
  }
}

TEST_F(Walker, SlidesAlongAThinWallIntoACornerAndNeverThrough) {
  Block({0, 1, 1}, {20, 2, 0.02f});
  Block({5, 1, 0}, {0.02f, 2, 20}, Yaw(30));
  // Two frames a second make steps of half a second, far longer than it takes to cross a wall 0.02
  // thick.
  Walk({1, 1}, 5, 2);
  EXPECT_THAT(Body.Position(), IsNear(Vec3(5.04f, 0, 0.69f), 0.08f));
}

TEST_F(Walker, ClimbsKerbsAndRampsButNotCounters) {
  Block({0, 0.1f, 2}, {2, 0.2f, 1});
  Block({0, 0, 5}, {2, 0.01f, 8}, Euler({-30, 0, 0}));
  Block({0, 1, 10.46f}, {2, 2, 4});
  Block({0, 2.25f, 11.5f}, {2, 0.5f, 1});
  Walk({0, 1}, 4);
  // The ramp tops out at 4 * sin 30 = 2, level with the platform. The last block rises 0.5 above
  // that from z = 11 and stops the body, while the kerb of 0.2 did not.
  EXPECT_THAT(Body.Position(), IsNear(Vec3(0, 2, 10.72f), 0.05f));

  Body.Get<Stick>()->Push = {0, -1};
  while (Body.Position().z > 0) {
    Frames(1);
    ASSERT_TRUE(Body.Get<AdvancedWalkerController>()->IsGrounded());
  }
  EXPECT_NEAR(Body.Position().y, 0, 0.001f);
}

TEST_F(Walker, JumpsKneeHighAndLands) {
  Frames(2);
  Body.Get<Stick>()->Jump = true;
  Play(0.26f);
  Body.Get<Stick>()->Jump = false;
  EXPECT_NEAR(Body.Position().y, 0.5f, 0.06f);
  Play(0.4f);
  EXPECT_NEAR(Body.Position().y, 0, 0.001f);
}

TEST_F(Walker, AnEyeInTheBodyDrawsItsNearPlaneInToStayWithinTheRoomThatTheBodyKeeps) {
  auto& eye = View.GetNode().Add<Camera>();
  const auto& body = *Body.Get<AdvancedWalkerController>();
  for (const float height : {View.GetNode().LocalPosition().y, body.Height / 2}) {
    eye.Clearance = body.ClearanceAt(height);
    EXPECT_GT(eye.Clearance, 0.1f) << height;
    for (const float aspect : {0.5f, 16.0f / 9, 2.4f, 4.0f}) {
      const float near = eye.NearPlane(aspect);
      const float up = near * std::tan(glm::radians(eye.FieldOfView) / 2);
      // The corner is the point of the near plane farthest from the eye, so the whole plane is
      // within the clearance if the corner is.
      EXPECT_LE(glm::length(Vec3(up * aspect, up, near)), eye.Clearance) << height << " high, " << aspect << ":1";
      EXPECT_GT(near, eye.Near / 3) << "a near plane drawn so close would waste the depth buffer";
    }
  }
}

TEST_F(Walker, StepsOutOfANewSolidOnTheSideAwayFromTheWall) {
  Block({0, 1, 0.4f}, {20, 2, 0.1f});
  Frames(2);
  // Fills z from -1.65 to 0.35, flush with the wall. The nearer way out of it, forwards, would
  // lead into the wall.
  Block({0, 1, -0.65f}, {8, 2, 2});
  Frames(2);
  EXPECT_THAT(Body.Position(), IsNear(Vec3(0, 0, -1.95f), 0.1f));
}

TEST_F(Walker, ComesBackFromOutsideTheWorld) {
  // Leaves the starting point, so that returning there cannot pass for returning to the last
  // footing.
  Walk({0, 1}, 0.5f);
  Walk({0, 0}, 1);
  const Vec3 footing = Body.Position();
  for (const Vec3 lost : {Vec3(std::nanf("")), Vec3(1e30f), Vec3(300, 0, 0)}) {
    Body.SetPosition(lost);
    Play(5);
    EXPECT_THAT(Body.Position(), IsNear(footing, 0.01f));
  }
}

}  // namespace
}  // namespace kelvaro
