/*
 * Checks the bot itself, so that other tests can rely on its answers: it must reach what a player
 * could reach and report false for the rest.
 */
#include <fmt/format.h>

#include "scenes/ui/Kit.h"
#include "tests/support/store/HandsFixture.h"

namespace kelvaro {
namespace {

using namespace Kit;
using PlayerBotTest = HandsFixture;

TEST_F(PlayerBotTest, ItGetsIntoEveryLeasedShopAndNoOther) {
  for (std::size_t shop = Supermarket + 1; shop < Game().ShopManagerList.size(); ++shop) {
    const Vec3 inside = InShop(shop, {0, 0, -3});
    // The same spot is tried before and after the lease, so the lease alone makes the difference.
    EXPECT_FALSE(Bot.WalkTo(inside)) << shop;
    Lease(shop);
    Play(1);
    EXPECT_TRUE(Bot.WalkTo(inside)) << shop << ": stuck at " << Bot.Feet().x << ", " << Bot.Feet().z;
  }
}

TEST_F(PlayerBotTest, ItWorksAPanelButNothingHiddenCoveredOrLocked) {
  constexpr int Rows = 30;
  Hold(Shampoo, 1);
  std::vector<int> tapped;
  std::vector<Handle<Button>> rows;
  Handle<Slider> slider;
  Handle<InputField> field;
  Spawn([&](Node& node) {
    const Element screen = Screen(node, "Panel", ScreenOrder::Dialog);
    Backdrop(screen);
    const Element list = ScrollList(Box(screen).Size({800, 600}))["Content"].Column(10, Vec2(30));
    for (int row = 0; row < Rows; ++row) {
      rows.push_back(TextButton(list, {}, fmt::format("第{}行", row)));
      // The row number is captured by value, because the loop variable is gone by the time a tap
      // arrives.
      rows.back()->OnClick.Add([&tapped, row] { tapped.push_back(row); });
    }
    slider = SliderBar(list, 0, 10);
    field = TextField(list, "");
  });
  rows[1]->Interactable = false;
  rows[2]->SetActive(false);

  // Row 25 lies far below the 600 high list, so the bot has to scroll to it, and back up for row 0
  // later.
  EXPECT_TRUE(Bot.TapText("第25行"));
  EXPECT_TRUE(Bot.DragTo(slider, 8));
  EXPECT_NEAR(slider->Value(), 8, 0.01);
  EXPECT_TRUE(Bot.Type(field, "你好"));
  EXPECT_EQ(field->Text(), "你好");
  EXPECT_TRUE(Bot.Tap(rows[0]));
  EXPECT_FALSE(Bot.Tap(rows[1]));
  EXPECT_FALSE(Bot.TapText("第2行"));
  EXPECT_THAT(tapped, testing::ElementsAre(25, 0));

  // The dialog covers the controls, so the held box stays in hand and walking fails.
  EXPECT_FALSE(Bot.PutDown());
  EXPECT_FALSE(Bot.WalkTo({-4, 0, -5}));
}

}  // namespace
}  // namespace kelvaro
