/*
 * Places models before an eye at the origin and checks what the culler puts in the draw list.
 * Collect fills the list afresh from the nodes now in the world, so tests change the scene and
 * collect again. Whether something was found visible shows in its BeforeDraw being called, or in
 * the counts and instances of the list.
 */
#include "engine/graphics/drawing/Culler.h"

#include <optional>

#include "tests/support/ModelsTest.h"

namespace kelvaro {
namespace {

/// The eye is at the origin and looks along +z.
class Culling : public ModelsTest {
 protected:
  Culling() {
    LoadModels(R"({"Ball": {"parts": [{"sphere": 0.2}]}, "Wall": {"parts": [{"box": [4, 4, 0.1]}]},
                   "LongWall": {"parts": [{"box": [0.1, 4, 40]}]}})");
    _culler.emplace(Look::Load());
    List.emplace(Look::Load());
  }

  DrawCounts Collect() {
    _culler->Collect({.Size = {1280, 720}}, *List);
    return List->Counts();
  }

  bool IsBallSeenAt(Vec3 position) {
    bool posed = false;
    ModelRenderer& ball = Place("Ball", position);
    // The hook refers to a local variable, so the ball is destroyed before the function returns.
    ball.BeforeDraw = [&] { posed = true; };
    Collect();
    ball.DestroyNode();
    return posed;
  }

  std::optional<DrawList> List;

 private:
  std::optional<Culler> _culler;
};

TEST_F(Culling, LeavesOutWhatIsOutOfSightTinyOrBehindAWall) {
  Place("Wall", {0, 0, 5});
  Place("LongWall", {-5, 0, 0});
  // The ball at (4, 0, 10) lies on the line that passes the wall's edge at x = 2, z = 5, so half
  // of it shows. The one at (-6.5, 4, 9) is seen over the long wall, and the last is in view but
  // too small.
  const std::pair<Vec3, bool> cases[] = {
      {{0, 0, 4.7f}, true},  {{0, 0, -3}, false},    {{20, 0, 5}, false},   {{0, 0, 8}, false},    {{4, 0, 10}, true},
      {{-4.7f, 0, 9}, true}, {{-6.5f, 0, 9}, false}, {{-6.5f, 4, 9}, true}, {{80, 0, 140}, false},
  };
  for (const auto& [position, seen] : cases) {
    EXPECT_EQ(IsBallSeenAt(position), seen) << position.x << ", " << position.y << ", " << position.z;
  }
}

TEST_F(Culling, AWallThatIsSeeThroughOrSwitchedOffHidesNothing) {
  ModelRenderer& wall = Place("Wall", {0, 0, 5});
  wall.Materials[0].Tint.a = 0.5f;
  EXPECT_TRUE(IsBallSeenAt({0, 0, 8}));
  wall.Materials[0] = {.Shader = Shading::Wireframe};
  EXPECT_TRUE(IsBallSeenAt({0, 0, 8}));
  // Solid again, so that being switched off is the one reason left to see through it.
  wall.Materials[0] = {};
  wall.SetActive(false);
  EXPECT_TRUE(IsBallSeenAt({0, 0, 8}));
}

TEST_F(Culling, CopiesShareADrawCallAndDistantOnesAreCoarser) {
  const std::size_t full = Models::Find("Ball")->TriangleCount();
  Place("Ball", {0, 0, 1});
  Place("Ball", {1, 0, 30});
  EXPECT_EQ(Collect().DrawCalls, 1);

  for (int i = 0; i < 100; ++i) Place("Ball", {0, 1, 30});
  // The single distant ball shared the near one's mesh; a hundred more are worth a coarser mesh
  // and a second call.
  EXPECT_EQ(Collect().DrawCalls, 2);
  EXPECT_LT(Collect().Triangles, 102 * full / 3);
  EXPECT_EQ(List->Batches()[0].Mesh->TriangleCount(), full);
}

TEST_F(Culling, WhatAPoseMovesIsDrawnInItsNewPlace) {
  ModelRenderer& held = Place("Ball", {0, 0, 2});
  Place("Wall", {0, 0, 5}).BeforeDraw = [&] { held.GetNode().SetPosition({0.5f, 0, 2}); };
  Collect();
  // The wall's hook moves the ball, so places must be taken after the hooks have run. Rows[0].w is
  // the shift along x.
  EXPECT_EQ(List->Instances()[List->Batches()[0].FirstInstance].Rows[0].w, 0.5f);
}

}  // namespace
}  // namespace kelvaro
