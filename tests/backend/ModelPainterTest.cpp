/*
 * Draws small models into pictures in memory and checks single pixels of them. Each test places
 * renderers before the eye; At then culls and paints the scene afresh and returns the colour where
 * a world point falls. A change to a renderer therefore shows in the next call, so one test can
 * compare several states of a scene.
 */
#include "engine/backend/ModelPainter.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/backend/Snapshot.h"
#include "engine/backend/Window.h"
#include "engine/graphics/Outline.h"
#include "engine/graphics/drawing/Culler.h"
#include "tests/support/ModelsTest.h"

namespace kelvaro {
namespace {

const Color Black{0, 0, 0, 1};
const Color Red{1, 0, 0, 1};
const Color Green{0, 1, 0, 1};

MATCHER_P(Is, colour, "") {
  *result_listener << arg.r << ' ' << arg.g << ' ' << arg.b << ' ' << arg.a;
  // The distance runs over all four channels, alpha too: one channel off by 20 of 255 (0.078)
  // still matches, 21 (0.082) does not.
  return glm::distance(arg, colour) < 0.08f;
}

Color PixelAt(const Bitmap& bitmap, Vec2i place) {
  const std::uint8_t* pixel = &bitmap.Pixels.at(static_cast<std::size_t>(place.y * bitmap.Width + place.x) * 4);
  return Color(pixel[0], pixel[1], pixel[2], pixel[3]) / 255.0f;
}

/// The eye is at the origin and looks along +z, at a black background.
class Painting : public ModelsTest {
 protected:
  Painting() {
    LoadModels(R"({
      "Panel": {"parts": [{"box": [1, 1, 0.01], "glow": true}]},
      "Flap": {"base": "Panel", "joints": [{"name": "Hinge"}]},
      "Tanks": {"parts": [{"use": "Panel", "at": [-0.6, 0, 0], "slot": 1}, {"use": "Panel", "at": [0.6, 0, 0], "slot": 2}]},
      "Bubble": {"parts": [{"sphere": 3, "color": "#ff000080", "glow": true}]}})");
  }

  static ModelRenderer& Tinted(std::string_view model, Vec3 position, Color tint) {
    ModelRenderer& renderer = Place(model, position);
    renderer.Materials.fill({.Tint = tint});
    return renderer;
  }

  /// The colour drawn where a point of the world is.
  Color At(Vec3 point) {
    const View view{.Size = {400, 400}};
    DrawList list(Look::Load());
    Culler culler(Look::Load());
    ModelPainter painter(Look::Load());
    culler.Collect(view, list);
    const Bitmap picture = Snapshot(view.Size, [&] {
      painter.PaintWorld(list, Black);
      painter.PaintHand(list);
    });
    // Dividing by z puts all points of one line of sight on the same pixel. Picture rows grow
    // downwards, hence the minus before y.
    return PixelAt(picture, Vec2(view.Size) / 2.0f + Vec2(point.x, -point.y) / point.z * view.PixelsPerMetre());
  }

  Window Screen{{.Size = {64, 64}, .Offscreen = true}};
};

TEST_F(Painting, NearerThingsCoverOrTintFartherOnesButNotWhatIsInHand) {
  // The line of sight through (0.4, 0.4, 2) meets z = 3 at (0.6, 0.6), the middle of the back
  // panel, so both panels compete for that pixel.
  ModelRenderer& front = Tinted("Panel", {0.4f, 0.4f, 2}, Red);
  ModelRenderer& back = Tinted("Panel", {0.6f, 0.6f, 3}, Green);
  EXPECT_THAT(At({0.4f, 0.4f, 2}), Is(Red));
  EXPECT_THAT(At({-0.4f, 0.4f, 2}), Is(Black));
  front.Materials[0].Tint.a = 0.5f;
  EXPECT_THAT(At({0.4f, 0.4f, 2}), Is((Red + Green) / 2.0f));
  front.Materials[0].Tint.a = 1;
  back.InHand = true;
  // The back panel is still the farther one, but the hand is painted after the world.
  EXPECT_THAT(At({0.4f, 0.4f, 2}), Is(Green));
}

TEST_F(Painting, EachCopyHasItsOwnPose) {
  Tinted("Flap", {-0.6f, 0, 3}, Red);
  // The joint lifts this copy alone by 1, from y -0.5..0.5 to 0.5..1.5, so its old middle turns
  // black.
  Tinted("Flap", {0.6f, 0, 3}, Green).JointMatrices = {glm::translate(Mat4(1), WorldUp)};
  EXPECT_THAT(At({-0.6f, 0, 3}), Is(Red));
  EXPECT_THAT(At({0.6f, 0, 3}), Is(Black));
  EXPECT_THAT(At({0.6f, 1, 3}), Is(Green));
}

TEST_F(Painting, EachLiquidStandsAtItsOwnLevel) {
  ModelRenderer& tanks = Tinted("Tanks", {0, 0, 3}, Red);
  tanks.Materials[1].Shader = tanks.Materials[2].Shader = Shading::Liquid;
  // A higher progress means a lower surface: 0.2 still covers the middle, while 0.8 leaves it bare
  // but covers y = -0.4.
  tanks.Materials[1].SetFloat("_Progress", 0.2f);
  tanks.Materials[2].SetFloat("_Progress", 0.8f);
  EXPECT_THAT(At({-0.6f, 0, 3}), Is(Red));
  EXPECT_THAT(At({0.6f, 0, 3}), Is(Black));
  EXPECT_THAT(At({0.6f, -0.4f, 3}), Is(Red));
}

TEST_F(Painting, AnOutlineSurroundsItsModelAndAWireframeReplacesIt) {
  ModelRenderer& panel = Tinted("Panel", {0, 0, 2}, Red);
  const Vec3 beside{0.508f, 0, 2};
  Outline& outline = panel.GetNode().Add<Outline>();
  EXPECT_THAT(At(beside), Is(Black));
  outline.SetEnabled(true);
  EXPECT_THAT(At(beside), Is(Look::Load().OutlineColour));
  EXPECT_THAT(At({0.48f, 0, 2}), Is(Red));
  outline.SetEnabled(false);

  panel.Materials[0].Shader = Shading::Wireframe;
  panel.Materials[0].SetColor("_WireframeColour", Green);
  // The middle lies on the diagonals of the square face, so black here also shows that no triangle
  // edge is drawn across it.
  EXPECT_THAT(At({0, 0, 2}), Is(Black));
  EXPECT_THAT(At({0.5f, 0, 2}), Is(Green));
}

TEST_F(Painting, AnIconFillsItsPictureWithStraightAlpha) {
  const Bitmap icon = ModelPainter(Look::Load()).Icon(*Models::Find("Bubble"), {64, 64});
  // Premultiplied alpha would give a red of 0.5 here, and blending in the sphere's far side as
  // well an alpha of 0.75; neither would match.
  EXPECT_THAT(PixelAt(icon, {32, 4}), Is(Color(1, 0, 0, 0.5f)));
  EXPECT_EQ(PixelAt(icon, {32, 0}).a, 0);
}

}  // namespace
}  // namespace kelvaro
