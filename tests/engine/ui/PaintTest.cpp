/*
 * Checks the vertices that the interface would be drawn with: what is clipped, what is left out
 * because it is hidden, and which way text faces. Tests build widgets with the interface fixture
 * and read the outcome through PaintProbe. Vertex positions count upwards from the bottom of the
 * screen, unlike the corners given to AddRect.
 */
#include "tests/engine/ui/InterfaceTest.h"
#include "tests/support/PaintProbe.h"

namespace kelvaro {
namespace {

class PaintTest : public InterfaceTest, protected PaintProbe {};

TEST_F(PaintTest, NothingOfAListIsPaintedOutsideIt) {
  ScrollView& list = Add<ScrollView>(Screen, {100, 100}, {300, 200});
  list.Content = AddRect(list.GetNode(), {0, 0}, {300, 900});
  list.Content->GetNode().Add<Image>().Picture = Sprite::Shape("Panel");
  list.Content->GetNode().Add<Label>().Text = std::string(400, 'W');
  list.SetVerticalPosition(0.5f);

  // The list spans 100 to 300 from the top of a screen 1080 high, which is 780 to 980 from the
  // bottom.
  const Rect window = Rect{{100, 780}, {400, 980}}.Grown(0.01f);
  // The loop below would also pass if nothing were painted at all.
  ASSERT_FALSE(Paint(CanvasLayer::Screen).empty());
  for (const InterfaceVertex& vertex : Paint(CanvasLayer::Screen)) ASSERT_TRUE(window.Contains(vertex.Position));
}

TEST_F(PaintTest, WhatAnOpaquePanelHidesIsLeftOut) {
  Add<Image>(Screen, {0, 0}, {1000, 1080}).Picture = Sprite::Shape("Plain");
  Image& panel = Add<Image>(Screen, {200, 200}, {400, 680});
  panel.Picture = Sprite::Shape("Plain");
  // One point inside the panel and one beyond each of its sides, so the picture behind must lose
  // just the part that is covered.
  for (const Vec2 pixel : {Vec2(400, 540), Vec2(100, 540), Vec2(700, 540), Vec2(400, 100), Vec2(400, 1000)}) {
    EXPECT_EQ(LayersAt(pixel), 1) << pixel.x << ", " << pixel.y;
  }
  EXPECT_EQ(Painter.Covered().Size(), Vec2(1000, 1080));

  panel.Tint.a = 0.9f;
  EXPECT_EQ(LayersAt({400, 540}), 2);
}

TEST_F(PaintTest, TextInTheWorldIsNeverMirrored) {
  Node& sign = Scenes::Root().AddChild("Sign");
  Canvas& canvas = Canvas::AddInWorld(sign, {400, 100}, 100);
  sign.Add<Label>().Text = "店";
  const auto readingDirection = [&](Vec3 eye) {
    const auto& quad = Paint(CanvasLayer::World, eye);
    // 1 means that the text runs to the viewer's right, -1 that it is mirrored, and 0 that nothing
    // was painted.
    return quad.empty() ? 0 : glm::sign(glm::dot(quad[1].Position - quad[0].Position, LookRotation(-eye) * WorldRight));
  };
  EXPECT_EQ(readingDirection({0, 0, 5}), 1);
  EXPECT_EQ(readingDirection({0, 0, -5}), 0);
  canvas.BothSides = true;
  EXPECT_EQ(readingDirection({0, 0, -5}), 1);
}

TEST_F(PaintTest, PicturesKeepComingAfterTheAtlasHasFilledUp) {
  Image& image = Add<Image>(Screen, {0, 0}, {500, 500});
  for (int i = 0; i < 20; ++i) {
    image.Picture = Sprite::OfModel(std::to_string(i));
    ASSERT_EQ(Paint(CanvasLayer::Screen).size(), 4U) << i;
  }
}

}  // namespace
}  // namespace kelvaro
