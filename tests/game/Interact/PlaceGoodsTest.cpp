/*
 * Checks how goods go from a held box into a shelf slot: what the preview shows, what a press
 * does, and what is left in the hand. Hold puts a box in the hand, and Bot.Stock aims at a slot
 * and returns how many units went in; given 0 presses it only aims. The slot's own fields, the
 * box's text and the sounds played are then compared. The last test repeats the act on the slots
 * of the facilities in the game's data.
 */
#include "game/Scripts/Interact/PlaceGoods.h"

#include <algorithm>

#include "game/Scripts/Interact/PackageBoxNull.h"
#include "game/Scripts/SaveObjectClass/Shelf.h"
#include "game/catalogue/Goods/GoodsItem.h"
#include "tests/support/store/HandsFixture.h"

namespace kelvaro {
namespace {

class PlaceGoodsTest : public HandsFixture {
 protected:
  static ShelfPoint& NewSlot() { return *Place(SmallShelf, 0, {-9, 0, -8}).Get<Shelf>()->ShelfPoints[0]; }
};

TEST_F(PlaceGoodsTest, ThePreviewIsBlueExactlyWhereAUnitGoes) {
  // Goods fit where the slot takes their kind, holds fewer than 10 units, and is new, has the same
  // goods or has sold out of others. One unit of other goods is enough to refuse.
  const struct {
    const char* Case;
    std::string Held;
    std::string OnShelf;
    int Units;
    bool Fits;
  } cases[] = {{"a new slot", Shampoo, "", 0, true},         {"the same goods", Shampoo, Shampoo, 9, true},
               {"full", Shampoo, Shampoo, 10, false},        {"other goods, sold out", Shampoo, "食用油", 0, true},
               {"other goods", Shampoo, "食用油", 1, false}, {"another kind of slot", "苹果", "", 0, false}};
  ShelfPoint& slot = NewSlot();
  for (const auto& [name, held, onShelf, units, fits] : cases) {
    SCOPED_TRACE(name);
    // One slot serves all the cases, so what the case before left in it is taken out first.
    slot.RemoveAllItem();
    // Adding 0 units leaves the slot empty but still named after those goods, which is what sold
    // out means here.
    if (!onShelf.empty()) slot.AddItem(*GameManager::TryGetDataObject_Item(onShelf), units);
    const Handle<PackageBox> box = Hold(held, 5);
    const int sounds = TimesPlayed("PlaceItem");
    EXPECT_EQ(Bot.Stock(slot, 0), 0);
    EXPECT_TRUE(slot.Box->ActiveSelf());
    EXPECT_EQ(slot.BoxMeshRenderer->Materials[0], fits ? slot.BoxBlue : slot.BoxRed);

    EXPECT_EQ(Bot.Stock(slot, 1), fits);
    EXPECT_EQ(slot.ItemName, fits ? held : onShelf);
    // The bool counts as 0 or 1: 9 units and a fit make 10, while 10 and a refusal stay 10.
    EXPECT_EQ(slot.Capacity.x, units + fits);
    EXPECT_EQ(Bot.Hands().PackageBoxInfo_QuantityText->Text, fits ? "4个" : "5个");
    EXPECT_EQ(TimesPlayed("PlaceItem"), sounds + fits);

    Bot.PutDown();
    EXPECT_FALSE(slot.Box->ActiveSelf());
    box->DestroyNode();
  }
  EXPECT_EQ(TimesPlayed("Throw"), 0);
  EXPECT_EQ(Game().Expenditure, 0);
}

// Hold's third argument decides the ending. With false, the box is gone after its last unit; by
// default it stays in the hand as "/0/True" and the tool changes to PackageBoxNull.
TEST_F(PlaceGoodsTest, TheLastUnitLeavesACouriersBoxEmptyInTheHandAndEndsAnyOther) {
  ShelfPoint& slot = NewSlot();
  Handle<PackageBox> box = Hold(Shampoo, 1, false);
  Bot.Stock(slot);
  EXPECT_FALSE(box);
  EXPECT_FALSE(Bot.Hands().PackageBoxInfo->ActiveSelf());
  EXPECT_EQ(Buttons(), "");

  box = Hold(Shampoo, 1);
  Bot.Stock(slot);
  EXPECT_EQ(box->GetSaveData().ResourceInfo, "/0/True");
  EXPECT_TRUE(Tool<PackageBoxNull>());
  // The tool for goods must be gone, not merely joined by the one for an empty box.
  EXPECT_EQ(Bot.Hands().GetNode().FindAll<HandItem>().size(), 1U);
  EXPECT_EQ(Buttons(), "13");
  EXPECT_FALSE(slot.Box->ActiveSelf());
}

TEST_F(PlaceGoodsTest, TheFirstButtonThrowsOnlyWhileTheAimRestsOnTheCart) {
  ShelfPoint& slot = NewSlot();
  Hold(Shampoo, 5);
  Bot.Stock(slot, 1);
  const PlaceGoods& tool = *Tool<PlaceGoods>();

  Bot.AimAt(Cart().GetNode(), tool._LayerMask, tool.Distance);
  Frames(1);
  EXPECT_TRUE(Cart()._Outline->IsEnabled());
  EXPECT_FALSE(slot.Box->ActiveSelf());
  EXPECT_EQ(ContextButtons().InteractImage_1->Picture, tool.RemovePackageBoxSprite);

  // Back on the slot, the same button must stock again and the cart must lose its outline.
  EXPECT_EQ(Bot.Stock(slot, 1), 1);
  EXPECT_FALSE(Cart()._Outline->IsEnabled());
}

TEST_F(PlaceGoodsTest, NothingIsStockedThroughAWall) {
  // Two shops share a wall at x = -5.
  ShelfPoint& slot = *Place(SmallShelf, 0, {-6.5f, 0, 14}, 90).Get<Shelf>()->ShelfPoints[0];
  Hold(Shampoo, 5);
  StandAt({-3.5f, 0, 14});
  Gaze(slot.Box->Position());
  EXPECT_FALSE(Tool<PlaceGoods>()->_PlacePoint);

  // The shelf is turned by 90 degrees, so this side is its back. The shelf's own body must not
  // block the aim the way the shop's wall does.
  StandAt({-8.5f, 0, 14});
  Gaze(slot.Box->Position());
  EXPECT_EQ(Tool<PlaceGoods>()->_PlacePoint, &slot) << "from behind, through the shelf itself";
}

TEST_F(PlaceGoodsTest, EverySlotOfEveryShelfCanBeStockedByTouch) {
  const auto allGoods = Game().data->All<GoodsItem>();
  for (const FacilityItem* facility : Game().data->All<FacilityItem>()) {
    Node& placed = Place(facility->Title, Supermarket, {2, 0, -6});
    for (const Handle<ShelfPoint>& slot : placed.FindAll<ShelfPoint>()) {
      // Takes the first goods of the slot's kind. The result of find is used unchecked, so the
      // test relies on each kind of slot having at least one.
      const GoodsItem* goods = *std::ranges::find(allGoods, slot->PlaceName, &GoodsItem::PlaceName);
      // A box created with false ends with its single unit, so the hand is free for the next slot.
      Hold(goods->Title, 1, false);
      ASSERT_EQ(Bot.Stock(slot), 1) << facility->Title;
      EXPECT_TRUE(slot->IsStocked()) << facility->Title;
    }
    placed.Destroy();
  }
}

}  // namespace
}  // namespace kelvaro
