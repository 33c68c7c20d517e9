/*
 * Checks the shop app of the tablet: the order of its list, the cart, paying, and the gift for
 * watching an advertisement. The fixture swaps the game's catalogue for an empty one, which a test
 * fills through Offer before it opens the app, so prices and positions in the list are known.
 * Tests then tap buttons as a player would, or call the app directly where taps would be slow or
 * could not reach the case. Results are read from labels, from the game's gold and from Parcels.
 */
#include <algorithm>

#include "game/Scripts/UI/Pad/ShopFrame/ShopFrame_AdButton.h"
#include "tests/support/store/TabletFixture.h"

namespace kelvaro {

namespace {

using testing::ElementsAre;

/// The supermarket's first tab lists only what a test adds to the catalogue.
class OrderAppTest : public TabletFixture {
 protected:
  void SetUp() override {
    TabletFixture::SetUp();
    Shop(Supermarket).ItemTypes.front().ItemTypeScript = "Sample";
    // The replaced catalogue is held in _real, so pointers into it stay valid for as long as the
    // fixture lives.
    _real = std::exchange(Game().data, _catalogue);
  }

  // Returns the item as the game finds it by title, so give each one its own title. The shown name
  // is the same for all of them; tests tell items apart by title.
  const DataObject_Item* Offer(const std::string& title, int gold, int group = 0) {
    auto item = std::make_unique<DataObject_Item>();
    item->Title = title;
    item->ItemName = {std::string(Shampoo) + ".Name"};
    item->Gold = gold;
    item->SortItem = group;
    item->ShopIndex = Supermarket;
    _catalogue->Add("Sample", std::move(item));
    return GameManager::TryGetDataObject_Item(title);
  }

  /// The titles on show; one with the badge of a new item ends in "!".
  static std::vector<std::string> Listed() {
    std::vector<std::string> titles;
    for (const auto& entry : OrderApp().GetNode().FindAll<ShopFrame_Item>()) {
      titles.push_back(entry->_Item->Title + (entry->New->ActiveSelf() ? "!" : ""));
    }
    return titles;
  }

  static ShopFrame_AdButton& Gift() { return *OrderApp().GetNode().Find<ShopFrame_AdButton>(); }

 private:
  std::shared_ptr<CatalogueLibrary> _catalogue = std::make_shared<CatalogueLibrary>();
  std::shared_ptr<const CatalogueLibrary> _real;
};

TEST_F(OrderAppTest, ListsWhatIsNewOnceAtTheFrontAndTheRestByGroupAndPrice) {
  Offer("300", 300);
  Offer("100", 100, 1);
  Offer("200", 200);
  Offer("ungrouped", 50, 12);
  Game().NewItem = {"100", "ungrouped"};
  ASSERT_TRUE(OpenApp("Supermarket"));
  // New items come first, then group 0 by price. Once listed they are no longer new, so "100"
  // drops behind group 0 to its own group 1, and the item of group 12 is not listed at all.
  EXPECT_THAT(Listed(), ElementsAre("ungrouped!", "100!", "200", "300"));
  OrderApp().SelectType(0);
  EXPECT_THAT(Listed(), ElementsAre("200", "300", "100"));
  // The entry made for the fourth item is kept, although three titles are now on show.
  EXPECT_EQ(OrderApp().ShopFrameItems.size(), 4);
}

TEST_F(OrderAppTest, ACartThatIsTooDearCanBeBoughtAfterAnAdvertisement) {
  Offer("soap", 150);
  Offer("shelf", 400);
  Game().Gold = 500;
  ASSERT_TRUE(OpenApp("Supermarket"));
  ShopFrame& app = OrderApp();
  // Sorted by price, entry 0 is the soap and entry 1 the shelf, so the cart holds two soaps and
  // one shelf: 2 * 150 + 400 = 700.
  for (const int entry : {0, 1, 0}) ASSERT_TRUE(Tap(app.ShopFrameItems[entry]->BuyButton));
  EXPECT_EQ(app.ShopFrameItems[0]->ShoppingCartIndexText->Text, "2");
  EXPECT_FALSE(app.ShoppingCartIndexBackground->ActiveSelf()) << "no box has landed yet";
  // The count on the cart button follows the boxes that fly to it, so it appears after they land,
  // unlike the count on the entry itself.
  Play(0.5f);
  EXPECT_EQ(app.ShoppingCartIndexText->Text, "3");

  ASSERT_TRUE(Tap(app.ShoppingCartButton));
  EXPECT_EQ(app.ShopFrame_ShoppingCartItems[0]->AllCost_Text->Text, "小计：300<sprite=0>");
  // 500 gold less a cart of 700.
  EXPECT_EQ(app.ShoppingCartResidueGoldText->Text, Coins(-200));
  EXPECT_TRUE(app.ShoppingCartNoBuyText->ActiveSelf());
  EXPECT_FALSE(Tap(app.ShoppingCartBuyAllButton));

  ASSERT_TRUE(WatchAdvertisement(app.ShoppingCartAdGoldButton));
  ASSERT_TRUE(Tap(app.ShoppingCartBuyAllButton));
  // The advertisement added 500 gold: 500 + 500 - 700 = 300. The parcels below are one per unit,
  // not one per cart line.
  EXPECT_EQ(Game().Gold, 300);
  EXPECT_EQ(Game().Expenditure, 700);
  EXPECT_THAT(Parcels(), ElementsAre("soap&1", "soap&1", "shelf&1"));
  EXPECT_EQ(TimesPlayed("BuyItem"), 1);
  EXPECT_FALSE(app.ShoppingCartBuyAllButton->ActiveSelf() || app.ShoppingCartAdGoldButton->ActiveSelf());
}

TEST_F(OrderAppTest, AnOpenCartFollowsTheTakingsThatComeIn) {
  Offer("soap", 150);
  Game().Gold = 100;
  ASSERT_TRUE(OpenApp("Supermarket"));
  ShopFrame& app = OrderApp();
  ASSERT_TRUE(Tap(app.ShopFrameItems[0]->BuyButton) && Tap(app.ShoppingCartButton));
  EXPECT_TRUE(app.ShoppingCartNoBuyText->ActiveSelf());

  // Nothing is tapped between this and the checks: the open cart has to refresh itself. 100 + 60
  // covers the 150 and leaves 10.
  Game().AddGold(60, false);
  EXPECT_EQ(app.ShoppingCartGoldText->Text, Coins(160));
  EXPECT_EQ(app.ShoppingCartResidueGoldText->Text, Coins(10));
  EXPECT_FALSE(app.ShoppingCartNoBuyText->ActiveSelf());
  ASSERT_TRUE(Tap(app.ShoppingCartBuyAllButton));
  EXPECT_EQ(Game().Gold, 10);
}

TEST_F(OrderAppTest, ATotalBeyondTheLargestSumIsNotAffordable) {
  const DataObject_Item* item = Offer("crown", 1 << 30);
  ASSERT_TRUE(OpenApp("Supermarket"));
  Game().Gold = std::numeric_limits<int>::max();
  // Five times 2^30 does not fit in an int. Wrapped to 32 bits it would be 2^30 again, which is
  // less than the gold and would look affordable. The shown total stops at the largest int and so
  // equals the gold, yet buying must stay impossible.
  OrderApp().ShoppingCartItemList = {{item, 5}};
  OrderApp().RefreshShoppingCartInfo(true);
  EXPECT_EQ(OrderApp().ShoppingCartAllCostText->Text, Coins(Game().Gold));
  EXPECT_FALSE(OrderApp().ShoppingCartBuyAllButton->ActiveSelf());
}

TEST_F(OrderAppTest, NeitherTheCartNorABoxInFlightOutlastsTheApp) {
  Offer("soap", 150);
  ASSERT_TRUE(OpenApp("Supermarket"));
  ASSERT_TRUE(Tap(OrderApp().ShopFrameItems[0]->BuyButton));
  // No time is played after the tap, so the tablet closes while the box is still on its way to the
  // cart.
  ASSERT_TRUE(Tap(Pad().CloseButton) && Closes() && OpenApp("Supermarket"));
  EXPECT_TRUE(OrderApp().ShoppingCartItemList.empty());
  EXPECT_FALSE(OrderApp().GetNode().Find<ShopFrame_AddBox>());
}

TEST_F(OrderAppTest, TheGiftIsMostlyCheapAndComesFromWhicheverListHasAnything) {
  // Awards gifts without the advertisement. Parcels are cleared first, so they hold just the gifts
  // of this draw.
  const auto draw = [](int times) {
    Parcels().clear();
    for (int i = 0; i < times; ++i) Gift().AdAward();
  };
  // The two prices straddle the limit: 1000 still counts as cheap, 1001 as expensive.
  const DataObject_Item* cheap = Offer("cheap", 1000);
  const DataObject_Item* dear = Offer("dear", 1001);
  ASSERT_TRUE(OpenApp("Supermarket"));
  const int gold = Game().Gold;
  ASSERT_TRUE(WatchAdvertisement(Gift().AdButton));
  EXPECT_THAT(Gift().Cheap, ElementsAre(cheap));
  EXPECT_THAT(Gift().Expensive, ElementsAre(dear));
  // The notice gives the item's name, which Offer makes the same for both items, so it does not
  // tell which one was drawn.
  EXPECT_THAT(Notices(), testing::Contains("奖励：洗发水"));
  EXPECT_EQ(Game().Gold, gold);
  ASSERT_TRUE(Closes() && OpenApp("Supermarket"));

  draw(300);
  // One gift in five is expensive, so 300 draws give about 60. The margin of 20 is nearly three
  // standard deviations (about 7 each), which leaves room for chance.
  EXPECT_NEAR(std::ranges::count(Parcels(), "dear&1"), 60, 20);
  for (const bool onlyCheap : {true, false}) {
    // The bool serves as the number of copies, 1 or 0, so exactly one of the two lists has an item
    // and all 20 gifts must come from it.
    Gift().Cheap.assign(onlyCheap, cheap);
    Gift().Expensive.assign(!onlyCheap, dear);
    draw(20);
    EXPECT_EQ(Parcels(), std::vector<std::string>(20, onlyCheap ? "cheap&1" : "dear&1"));
  }
  // The last round left Cheap empty, so now both lists are, and the award must send nothing.
  Gift().Expensive.clear();
  draw(1);
  EXPECT_TRUE(Parcels().empty());
}

}  // namespace

}  // namespace kelvaro
