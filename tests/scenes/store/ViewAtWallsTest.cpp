// The player walks, runs and jumps into what stands in the store, and the view never reaches into any of it.
#include <array>
#include <functional>

#include <fmt/format.h>

#include "engine/graphics/Camera.h"
#include "engine/graphics/ModelRenderer.h"
#include "engine/physics/Physics.h"
#include "game/Layers.h"
#include "tests/support/store/HandsFixture.h"

namespace kelvaro {
namespace {

constexpr std::size_t Dessert = 2;
constexpr std::size_t Clothing = 3;
constexpr float RunUp = 1.2f;
constexpr float PushSeconds = 1.5f;
constexpr int JumpEveryFrames = 40;
/// Closer than this to the body, something is being walked into.
constexpr float Touching = 0.02f;
/// A phone held sideways, wider than the usual window, so that the near plane's corners reach furthest.
const Vec2i WideScreen{2400, 1080};

Vec3 NearestOnTriangle(Vec3 p, Vec3 a, Vec3 b, Vec3 c) {
  const Vec3 ab = b - a, ac = c - a, ap = p - a;
  const float d1 = dot(ab, ap), d2 = dot(ac, ap);
  if (d1 <= 0 && d2 <= 0) return a;
  const Vec3 bp = p - b;
  const float d3 = dot(ab, bp), d4 = dot(ac, bp);
  if (d3 >= 0 && d4 <= d3) return b;
  const float vc = d1 * d4 - d3 * d2;
  if (vc <= 0 && d1 >= 0 && d3 <= 0) return a + ab * (d1 / (d1 - d3));
  const Vec3 cp = p - c;
  const float d5 = dot(ab, cp), d6 = dot(ac, cp);
  if (d6 >= 0 && d5 <= d6) return c;
  const float vb = d5 * d2 - d1 * d6;
  if (vb <= 0 && d2 >= 0 && d6 <= 0) return a + ac * (d2 / (d2 - d6));
  const float va = d3 * d6 - d5 * d4;
  if (va <= 0 && d4 >= d3 && d5 >= d6) return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
  const float share = 1 / (va + vb + vc);
  return a + ab * (vb * share) + ac * (vc * share);
}

/// The drawn surface of the scenery and the facilities that comes nearer to `eye` than `room`, as "what, where".
/// Characters, boxes, litter and what is held in the hand are walked through, and are no part of it.
std::string DrawnWithin(Vec3 eye, float room) {
  for (const ModelRenderer* renderer : ModelRenderer::Running()) {
    const int layer = renderer->GetNode().Layer;
    if (renderer->InHand || !renderer->JointMatrices.empty() || layer == Layers::Box || layer == Layers::Litter) {
      continue;
    }
    const Model& model = renderer->GetModel();
    const Mat4 toWorld = renderer->GetNode().Matrix();
    if (!Bounds{model.Box.Min - room, model.Box.Max + room}.Contains(glm::inverse(toWorld) * Vec4(eye, 1))) continue;
    const auto corner = [&](std::size_t index) { return Vec3(toWorld * Vec4(model.Vertices[index].Position, 1)); };
    for (std::size_t i = 0; i + 2 < model.Indices.size(); i += 3) {
      const Vec3 nearest =
          NearestOnTriangle(eye, corner(model.Indices[i]), corner(model.Indices[i + 1]), corner(model.Indices[i + 2]));
      if (glm::distance(eye, nearest) < room) {
        return fmt::format("{} at {:.2f}, {:.2f}, {:.2f}", renderer->GetNode().Name, nearest.x, nearest.y, nearest.z);
      }
    }
  }
  return "";
}

/// What the camera's near plane reaches into, or what is drawn within the room that the body keeps round the eye.
std::string ViewCutsInto(const Camera& camera) {
  const Vec2 screen(Input::ScreenSize());
  const float near = camera.NearPlane(screen.x / screen.y);
  const float up = near * std::tan(glm::radians(camera.FieldOfView) / 2);
  const Vec3 eye = camera.Position();
  for (const Vec2 corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, -1), Vec2(1, 1)}) {
    const Vec3 to = camera.GetNode().ToWorld({corner.x * up * screen.x / screen.y, corner.y * up, near});
    const auto hit = Physics::Raycast(eye, glm::normalize(to - eye), glm::distance(eye, to), Layers::StopsPlayer);
    if (hit) return "the near plane reaches into " + hit->Collider->GetNode().Name;
  }
  if (!Physics::OverlapBox({eye, Vec3(0.001f)}, Layers::StopsPlayer).empty()) return "the eye is inside a collider";
  return DrawnWithin(eye, camera.Clearance);
}

class ViewAtWallsTest : public HandsFixture {
 protected:
  /// Somewhere to walk into: a point on its face, and the way that the face looks.
  struct Surface {
    std::string Name;
    Vec3 At;
    Vec3 Out;
  };

  /// From straight before it, and from the side at a slant and at a steep slant; looking ahead, down and up.
  static constexpr std::array<Vec2, 3> Approaches{Vec2(0, 0), Vec2(40, 35), Vec2(-60, -70)};

  void SetUp() override {
    HandsFixture::SetUp();
    Input::SetScreenSize(WideScreen);
    Lease(Fastfood);
  }

  /// The fast-food restaurant's walls inside and out, a closed shop's fence and its shutter, the drape in an open
  /// doorway, and facilities whose leaves, canopy or sign reach past their solid part.
  std::vector<Surface> Surfaces() {
    const Node& fastfood = Shop(Fastfood).GetNode();
    const Node& terrace = Game().OtherShopManagerList.at(0)->GetNode();
    Lease(Clothing);
    const Node& clothing = Shop(Clothing).GetNode();
    const Node& palm = Place("棕榈盆栽", 0, {-4, 0, -6});
    const Node& stall = Place("果蔬摊", Supermarket, {0, 0, -5});
    const Node& counter = Place("取餐台", Fastfood, {-2, 0, -5});
    return {
        {"the fast-food restaurant's back wall", fastfood.ToWorld({1.5f, 0, -9.85f}), fastfood.Forward()},
        {"the fast-food restaurant's inner corner", fastfood.ToWorld({5.85f, 0, -9.85f}),
         glm::normalize(fastfood.Forward() - fastfood.Right())},
        {"the fast-food restaurant's front", fastfood.ToWorld({5.5f, 0, 0}), fastfood.Forward()},
        {"the closed shop's fence", terrace.ToWorld({0, 0, -0.2f}), terrace.Forward()},
        {"the closed shop's shutter", Shop(Dessert).GetNode().ToWorld({0, 0, -0.2f}),
         Shop(Dessert).GetNode().Forward()},
        {"the drape in the doorway", clothing.ToWorld({3.6f, 0, -0.05f}), -clothing.Right()},
        {"a palm", palm.Position(), -WorldForward},
        {"a fruit stall", stall.Position(), stall.Forward()},
        {"a pickup counter", counter.Position(), -counter.Forward()},
    };
  }

  /// Whether the player's body is up against something other than the floor.
  static bool Touches() {
    const AdvancedWalkerController& body = *Player::Instance->_AdvancedWalkerController;
    const float low = body.StepHeight;
    const Vec3 reach{body.Radius + Touching, (body.Height - low) / 2, body.Radius + Touching};
    const TurnedBox room{PlayerBot::Feet() + WorldUp * (low + reach.y), reach};
    return !Physics::OverlapBox(room, Layers::StopsPlayer & ~MaskOf(Layers::Floor)).empty();
  }

  /// Stands back from the surface, turns to its point and goes on into it for a while. `drive` moves the player, with
  /// the watch to run after every frame. Gives what the view cut into, if anything, once the player has run into
  /// something.
  static std::string WalkInto(const Surface& surface, Vec2 approach,
                              const std::function<void(const std::function<void()>&)>& drive) {
    const Vec3 start = surface.At + Yaw(approach.x) * Flat(surface.Out) * RunUp;
    StandAt(start);
    Player::Instance->SetRotation(approach.y, YawOf(surface.At - start));
    Frames(2);
    std::string cut;
    bool touched = false;
    drive([&] {
      if (cut.empty()) cut = ViewCutsInto(*Camera::Main);
      touched = touched || Touches();
    });
    return touched ? cut : "never got there";
  }
};

TEST_F(ViewAtWallsTest, WalkingOrRunningIntoAnythingTheViewStaysOutOfIt) {
  for (const Surface& surface : Surfaces()) {
    for (const Vec2 approach : Approaches) {
      for (const float pace : {0.5f, 1.0f}) {
        SCOPED_TRACE(fmt::format("{}, from {} degrees aside, pitched {}, at {} of the pace", surface.Name, approach.x,
                                 approach.y, pace));
        bool pushed = false;
        EXPECT_EQ(WalkInto(surface, approach,
                           [&](const auto& watch) {
                             pushed = Bot.Push({0, pace}, PushSeconds, watch);
                           }),
                  "");
        EXPECT_TRUE(pushed);
      }
    }
  }
}

class ViewAtWallsOnTheDesktopTest : public ViewAtWallsTest {
 protected:
  void SetUp() override {
    Options.Desktop = true;
    ViewAtWallsTest::SetUp();
  }
};

TEST_F(ViewAtWallsOnTheDesktopTest, JumpingIntoAnythingTheViewStaysOutOfIt) {
  const auto runAndJump = [](const std::function<void()>& watch) {
    Input::KeyDown(Key::W);
    for (int frame = 0; frame < std::lround(PushSeconds / FrameTime); ++frame) {
      if (frame % JumpEveryFrames == 0) Input::KeyDown(Key::Space);
      if (frame % JumpEveryFrames == 2) Input::KeyUp(Key::Space);
      Frames(1);
      watch();
    }
    Input::KeyUp(Key::W);
    Play(1);
  };
  for (const Surface& surface : Surfaces()) {
    for (const Vec2 approach : Approaches) {
      SCOPED_TRACE(fmt::format("{}, from {} degrees aside, pitched {}", surface.Name, approach.x, approach.y));
      EXPECT_EQ(WalkInto(surface, approach, runAndJump), "");
    }
  }
}

}  // namespace
}  // namespace kelvaro
