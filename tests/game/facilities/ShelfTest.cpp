/*
 * Tests a small shelf through its slots: selling, refilling, booking, clerks' claims and
 * dismantling. SetUp places a fresh, empty shelf for each test, and a slot must be given goods
 * before it can be sold from, refilled or booked. Results are read from the gold, the notices, the
 * models on display and the boxes left behind.
 */
#include "game/Scripts/SaveObjectClass/Shelf.h"

#include "game/Scripts/Interact/InteractItem.h"
#include "game/Scripts/SaveObjectClass/PackageBox.h"
#include "game/catalogue/Goods/GoodsItem.h"
#include "tests/support/store/FacilityTest.h"

namespace kelvaro {
namespace {

using testing::ElementsAre;

/// The small shelf's slots 0 and 2 are served from one standing point, 1 and 3 from the other.
class ShelfTest : public FacilityTest {
 protected:
  void SetUp() override {
    FacilityTest::SetUp();
    TheShelf = Put<Shelf>("超市小型货架", 90);
  }

  static const GoodsItem& Soap() { return *GameManager::Find<GoodsItem>("沐浴露"); }
  ShelfPoint& Slot(std::size_t index) const { return *TheShelf->ShelfPoints.at(index); }
  // Counts the models under the slot, which should match the units in stock.
  static int Shown(const ShelfPoint& slot) {
    return static_cast<int>(slot._PointItem->GetNode().FindAll<ModelRenderer>().size());
  }
  InteractItem& Buttons() const { return *TheShelf->GetNode().Get<InteractItem>(); }

  Handle<Shelf> TheShelf;
};

TEST_F(ShelfTest, EachUnitSoldIsPaidForAndLeavesTheDisplay) {
  Slot(0).AddItem(Soap(), 2);
  const int gold = Game().Gold;
  EXPECT_TRUE(Slot(0).RemoveItem(Nowhere, 1, true));
  EXPECT_EQ(Shown(Slot(0)), 1);
  EXPECT_TRUE(Slot(0).RemoveItem(Nowhere, 1, true));
  EXPECT_FALSE(Slot(0).RemoveItem(Nowhere, 1, true));

  // The customer pays the cost price of one unit plus the profit, for each of two units.
  const int takings = 2 * (Soap().Gold / Soap().Quantity + Soap().Profit);
  EXPECT_EQ(Game().Gold, gold + takings);
  EXPECT_EQ(Game().Income, takings);
  // A slot that is sold out keeps its goods, so it can still be refilled.
  EXPECT_EQ(Slot(0).ItemName, Soap().Title);
  EXPECT_EQ(Shown(Slot(0)), 0);
}

TEST_F(ShelfTest, AClerkRefillsFromHalfEmptyAtCostPriceOrNotAtAll) {
  EXPECT_EQ(Slot(0).NeedQuantity(), 0);
  // Assigns the goods without any units; before that the slot had nothing to ask for.
  Slot(0).AddItem(Soap(), 0);
  const int places = Slot(0).Capacity.y;
  // One above half needs nothing, exactly half does: with 10 places, 6 units give 0 and 5 give 5.
  Slot(0).AddItem(places / 2 + 1);
  EXPECT_EQ(Slot(0).NeedQuantity(), 0);
  Slot(0).AddItem(-1);
  const int missing = places - places / 2;
  EXPECT_EQ(Slot(0).NeedQuantity(), missing);

  const int price = Soap().Gold / Soap().Quantity * missing;
  // One coin short buys nothing at all, not as many units as the gold would cover.
  Game().Gold = price - 1;
  Slot(0).AddItemAll();
  EXPECT_EQ(Slot(0).Capacity.x, places / 2);
  EXPECT_THAT(Notices(), ElementsAre("金币不足无法补货！"));

  Game().Gold = price;
  Slot(0).AddItemAll();
  EXPECT_EQ(Game().Gold, 0);
  EXPECT_EQ(Shown(Slot(0)), places);
}

TEST_F(ShelfTest, OneBookingBlocksAStandingPointUntilItsCustomerGoesElsewhereOrIsGone) {
  EXPECT_EQ(Book(*TheShelf), -1);
  Slot(0).AddItem(Soap(), 1);
  Slot(2).AddItem(Soap(), 1);
  EXPECT_TRUE(TheShelf->IsConsumed({}));
  EXPECT_FALSE(TheShelf->IsConsumed({TheShelf->UIID}));

  EXPECT_THAT(Book(*TheShelf), testing::AnyOf(0, 2));
  EXPECT_FALSE(TheShelf->IsConsumed({}));
  Slot(3).AddItem(Soap(), 1);
  EXPECT_EQ(Book(*TheShelf), 3);
  // One of slots 0 and 2 is still stocked and unbooked, but both standing points are now occupied.
  EXPECT_EQ(Book(*TheShelf), -1);

  TheShelf->InteractiveClients[1]->TargetUIID = "elsewhere";
  EXPECT_EQ(Book(*TheShelf), 3);
  TheShelf->InteractiveClients[0]->DestroyNode();
  EXPECT_THAT(Book(*TheShelf), testing::AnyOf(0, 2));
}

TEST_F(ShelfTest, AClerksClaimLapsesAfterAMinuteOfItsOwn) {
  Slot(0).StockClerkTarget = Scenes::Root();
  Play(30);
  Slot(0).StockClerkTarget = nullptr;
  // Lets the slot run once without a claim. The new claim then gets its full minute, although 89
  // seconds have passed since the first one.
  Frames(1);
  Slot(0).StockClerkTarget = Scenes::Root();
  Play(59);
  EXPECT_TRUE(Slot(0).StockClerkTarget);
  Play(1.1f);
  EXPECT_FALSE(Slot(0).StockClerkTarget);
}

TEST_F(ShelfTest, ItIsDismantledOnlyOnceItHasBeenUnloadedIntoBoxes) {
  Slot(0).AddItem(Soap(), 3);
  Slot(3).AddItem(Soap(), 5);
  Buttons().InteractEvent_3.Invoke();
  ASSERT_TRUE(TheShelf);
  EXPECT_THAT(Notices(), ElementsAre(TheShelf->ShelfDismantleLocalized.Get()));

  Buttons().InteractEvent_2.Invoke();
  EXPECT_EQ(TimesPlayed("NoPlace"), 2);
  // Unlike selling out, unloading also takes the goods off the slot.
  EXPECT_EQ(Slot(3).ItemName, "");
  // Worked out now, because the next button destroys the shelf.
  const Vec3 drop = Flat(TheShelf->GetInteractivePos(3)) + WorldUp * Slot(3).Position().y;
  Buttons().InteractEvent_3.Invoke();
  EXPECT_FALSE(TheShelf);

  const auto boxes = Game().SaveObjectRoot->FindAll<PackageBox>();
  ASSERT_EQ(boxes.size(), 3U);
  EXPECT_EQ(InfoOf(*boxes[0]), "沐浴露/3/False");
  EXPECT_EQ(InfoOf(*boxes[1]), "沐浴露/5/False");
  EXPECT_EQ(InfoOf(*boxes[2]), "超市小型货架/1/False");
  EXPECT_LT(glm::distance(boxes[1]->Position(), drop), 0.001f);
}

}  // namespace
}  // namespace kelvaro
