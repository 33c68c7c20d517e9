/*
 * Checks where layouts put rectangles and where text breaks into lines, by reading the results
 * straight after the properties are set. No test here runs a frame in between, so a rectangle or a
 * list of overflowing labels has to be up to date whenever it is asked for. Rectangles are in
 * screen pixels from the top left corner, which equal reference units until a test changes the
 * screen size. The text tests go through Lines, which turns a layout into a string that can be
 * compared.
 */
#include "engine/ui/text/Utf8.h"
#include "tests/engine/ui/InterfaceTest.h"

namespace kelvaro {
namespace {

using LayoutTest = InterfaceTest;

TEST_F(LayoutTest, TheReferenceAreaIsAlwaysInViewAndAnchorsReachTheRealEdges) {
  RectTransform& reference = Screen.AddChild("Reference").Add<RectTransform>();
  reference.SizeDelta = Canvas::ReferenceSize;
  const RectTransform& corner = AddRect(Screen, {0, 0}, {150, 150});

  Input::SetScreenSize({2400, 1080});
  EXPECT_THAT(reference.ScreenRect(), IsRect(240, 0, 1920, 1080));
  EXPECT_THAT(corner.ScreenRect(), IsRect(0, 0, 150, 150));
  Input::SetScreenSize({1024, 768});
  // The scale is the smaller of 1024 / 1920 and 768 / 1080, about 0.533. That makes the area 576
  // high and leaves (768 - 576) / 2 = 96 above it, and 150 units become 80 pixels.
  EXPECT_THAT(reference.ScreenRect(), IsRect(0, 96, 1024, 576));
  EXPECT_THAT(corner.ScreenRect(), IsRect(0, 0, 80, 80));

  reference.GetNode().SetLocalScale(0.5f);
  EXPECT_THAT(reference.ScreenRect(), IsRect(256, 240, 512, 288));
}

TEST_F(LayoutTest, AStackSkipsHiddenChildrenFitsTheRestAndMayLeaveXFree) {
  RectTransform& panel = AddRect(Screen, {100, 100}, {220, 0});
  panel.FitHeight = true;
  StackLayout& stack = panel.GetNode().Add<StackLayout>();
  stack.Padding = {10, 10};
  stack.Spacing = 5;
  stack.FreeX = true;
  AddRect(panel.GetNode(), {0, 0}, {200, 40});
  AddRect(panel.GetNode(), {0, 0}, {200, 99}).SetActive(false);
  const RectTransform& sliding = AddRect(panel.GetNode(), {-30, 500}, {200, 60});

  // The height is 10 + 40 + 5 + 60 + 10 = 125; the hidden child adds neither its 99 nor a second
  // gap.
  EXPECT_THAT(panel.ScreenRect(), IsRect(100, 100, 220, 125));
  // FreeX keeps the child's own -30, counted from the padding: 100 + 10 - 30 = 80. Its y of 500 is
  // overruled by the stack.
  EXPECT_THAT(sliding.ScreenRect(), IsRect(80, 155, 200, 60));
}

TEST_F(LayoutTest, AColumnFromTheBottomPutsItsFirstChildLowestAndSpillsUpwards) {
  StackLayout& column = Add<StackLayout>(Screen, {0, 500}, {300, 60});
  column.FromBottom = true;
  column.Alignment = {0.5f, 0};
  column.Spacing = 10;
  const RectTransform& newest = AddRect(column.GetNode(), {0, 0}, {200, 50});
  const RectTransform& older = AddRect(column.GetNode(), {0, 0}, {200, 70});
  EXPECT_THAT(newest.ScreenRect(), IsRect(50, 510, 200, 50));
  // The column ends at 560, so the first child starts at 510 and the next at 510 - 10 - 70 = 430,
  // above the column's own top at 500.
  EXPECT_THAT(older.ScreenRect(), IsRect(50, 430, 200, 70));
}

TEST_F(LayoutTest, ARowSharesOutWhatIsLeftAndAGridWraps) {
  StackLayout& row = Add<StackLayout>(Screen, {0, 0}, {500, 50});
  row.Horizontal = true;
  AddRect(row.GetNode(), {0, 0}, {0, 50}).Grow = 1;
  EXPECT_THAT(AddRect(row.GetNode(), {0, 0}, {80, 50}).ScreenRect(), IsRect(420, 0, 80, 50));

  GridLayout& grid = Add<GridLayout>(Screen, {0, 100}, {320, 500});
  grid.Spacing = {10, 10};
  for (int i = 0; i < 4; ++i) AddRect(grid.GetNode(), {0, 0}, {0, 0});
  // Three cells of 100 with two gaps of 10 fill the 320, so the fifth cell is the second of the
  // second row.
  EXPECT_THAT(AddRect(grid.GetNode(), {0, 0}, {0, 0}).ScreenRect(), IsRect(110, 210, 100, 100));
}

/// The lines of `text` in a room `wide` Chinese characters wide, with "|" between them and "$" for a coin.
std::string Lines(std::string_view text, bool richText = true, float wide = 4) {
  std::u32string shown;
  const TextOptions options{.Room = {40 * wide, 1000}, .FontSize = 40, .RichText = richText};
  for (const auto& line : LayOutText(text, options).Lines) {
    if (!shown.empty()) shown += U'|';
    for (const auto& glyph : line.Glyphs) shown += glyph.What == TextLayout::Kind::InlineSprite ? U'$' : glyph.Code;
  }
  return EncodeUtf8(shown);
}

TEST_F(LayoutTest, LinesBreakWhereAReaderExpects) {
  // A closing mark may not begin a line nor an opening bracket end one, a number stays with its
  // coin, and a word is split only when it is too long for a whole line. Bytes that are not valid
  // UTF-8 are dropped.
  const std::pair<const char*, const char*> cases[] = {
      {"欢迎光临本店", "欢迎光临|本店"},
      {"欢迎光临，请进", "欢迎光|临，请进"},
      {"欢迎来（本店）", "欢迎来|（本店）"},
      {"奖励500<sprite=0>", "奖励|500$"},
      {"open today", "open |today"},
      {"1234567890", "1234567|890"},
      {"一\n二", "一|二"},
      {"坏\xff\xc3字", "坏字"},
  };
  for (const auto& [text, lines] : cases) EXPECT_EQ(Lines(text), lines);
  EXPECT_THAT(Lines("<sprite=0>", false), testing::StartsWith("<spr"));
}

TEST_F(LayoutTest, ASentenceDoesNotLeaveItsLastCharactersAloneOnALine) {
  // Without mending, the first case would break after four characters and leave two and a full
  // stop. The line above gives up one character, or two in the case that is 16 wide.
  const std::tuple<const char*, float, const char*> cases[] = {
      {"欢迎光临本店。", 4, "欢迎光|临本店。"},
      {"好好学习吧！", 4, "好好学|习吧！"},
      {"商场太脏，顾客流失了！快去清理垃圾。", 16, "商场太脏，顾客流失了！快去清|理垃圾。"},
      {"欢迎光临本店。\n明天见。", 4, "欢迎光|临本店。|明天见。"},
      {"一二三四五六七八九十。", 4, "一二三四|五六七|八九十。"},
      // Nothing to mend: enough characters, no sentence's end, spaced words, or no room to give.
      {"欢迎光临本店铺。", 4, "欢迎光临|本店铺。"},
      {"欢迎光临本店", 4, "欢迎光临|本店"},
      {"open today.", 4, "open |today."},
      {"你好。", 2, "你|好。"},
  };
  for (const auto& [text, wide, lines] : cases) EXPECT_EQ(Lines(text, true, wide), lines) << text;
}

TEST_F(LayoutTest, TextShrinksOnlyAsFarAsAllowedAndIsReportedIfItStillSpills) {
  Label& label = Add<Label>(Screen, {0, 0}, {160, 50});
  label.Text = "欢迎光临本店";
  label.FontSize = 40;
  label.ShrinkTo = 0.8f;
  // At 0.8 the six characters need 6 * 32 = 192 of the 160, and two lines do not fit into 50. One
  // line fits from a scale of about 0.67 down.
  EXPECT_THAT(Label::Overflowing(), testing::ElementsAre(&label));
  label.ShrinkTo = 0.5f;
  EXPECT_THAT(Label::Overflowing(), testing::IsEmpty());
}

}  // namespace
}  // namespace kelvaro
