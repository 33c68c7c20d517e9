/*
 * Works the tablet by touch, from opening an app or using a door, station or escalator to the
 * effect on gold, leases, staff and customers. Many tests set Gold to an exact sum first, so that
 * one coin too few or a second charge shows. The steps are chained with && inside assertions, so a
 * failed tap stops the ones after it. Closes and Ready stand between steps where the tablet has to
 * finish closing or changing pages.
 */
#include <algorithm>
#include <filesystem>

#include "engine/data/SaveStore.h"
#include "game/Scripts/SaveObjectClass/LockerRoom.h"
#include "game/Scripts/SaveObjectClass/Shelf.h"
#include "game/Scripts/UI/Pad/BankruptUI.h"
#include "game/Scripts/UI/Pad/ClientFrame/ClientFrame.h"
#include "game/Scripts/UI/Pad/DailySettlementFrame.h"
#include "game/Scripts/UI/Pad/PadUI_MaintainShopFrame.h"
#include "game/Scripts/UI/Pad/PadUI_SignedShopFrame.h"
#include "game/Scripts/UI/Pad/PublicityFrame/PublicityFrame.h"
#include "game/Scripts/UI/Pad/StockClerkFrame/StockClerkFrame.h"
#include "tests/support/store/NewStoreSave.h"
#include "tests/support/store/TabletFixture.h"

namespace kelvaro {

namespace {

class PlayingTheTablet : public TabletFixture {
 protected:
  /// The first shelf starts without it.
  static constexpr const char* Oil = "食用油";

  // Searches anew on each call, so it also finds entries after the app has switched to another
  // tab.
  static ShopFrame_Item& Entry(const std::string& title) {
    return *Handle(
        OrderApp().GetNode().FindIf<ShopFrame_Item>([&](auto& entry) { return entry._Item->Title == title; }));
  }

  void OpenWithCustomers() { OpenStore(NewStoreSave); }

  // Counts the kinds of customer whose name still ends in the locked mark, then closes the tablet
  // again so that play can go on. It uses EXPECT because a fatal assertion cannot stand in a
  // function that returns a value.
  int Undiscovered() {
    EXPECT_TRUE(OpenApp("Customers"));
    const auto locked = std::ranges::count_if(Pad()._ClientFrame->ClientFrames, [](const auto& kind) {
      return kind->Name_Text->Text.ends_with("\n（未解锁）");
    });
    EXPECT_TRUE(Tap(Pad()._ClientFrame->CancelButton) && Tap(Pad().CloseButton) && Closes());
    return static_cast<int>(locked);
  }

  // Leaves the game stopped at the bankruptcy notice, with the tablet's close button out of reach.
  // A failed ASSERT only leaves this function, so callers wrap it in ASSERT_NO_FATAL_FAILURE.
  void GoBankrupt() {
    Game().Gold = 100;
    ASSERT_TRUE(SitThroughMidnight());
    ASSERT_TRUE(Bot.Reads("商场破产了"));
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_FALSE(Bot.Tap(Pad().CloseButton));
  }
};

TEST_F(PlayingTheTablet, AnOrderBecomesABoxAShelfAndASale) {
  OpenWithCustomers();
  ASSERT_TRUE(OpenApp("Supermarket"));
  ShopFrame& app = OrderApp();
  const std::string last = app.DataObject_Items.back()->Title;
  // The cart now holds one of the last item and two of the oil, and the shelf joins as a third
  // line.
  for (const auto& title : {last, std::string(Oil), std::string(Oil)}) ASSERT_TRUE(Tap(Entry(title).BuyButton));
  ASSERT_TRUE(Tap(Entry(Oil).DesButton));
  EXPECT_TRUE(Bot.Reads("每件利润"));
  ASSERT_TRUE(Tap(app.ShopDesReturnButton));
  ASSERT_TRUE(Tap(app.ShopFrameTypes[1]->SelectButton) && Tap(Entry(SmallShelf).BuyButton));

  ASSERT_TRUE(Tap(app.ShoppingCartButton));
  const auto& lines = app.ShopFrame_ShoppingCartItems;
  ASSERT_TRUE(Tap(lines[2]->RemoveButton) && Tap(lines[0]->SubButton));
  ASSERT_TRUE(Tap(lines[0]->AddButton) && Tap(lines[0]->SubButton) && Tap(lines[0]->SubButton));
  ASSERT_TRUE(Tap(app.ShoppingCartReturnButton) && Ready());
  EXPECT_EQ(app.ShoppingCartIndexText->Text, "1");
  ASSERT_TRUE(Tap(app.ShoppingCartButton) && Tap(app.ShoppingCartBuyAllButton));
  const DataObject_Item& oil = *GameManager::TryGetDataObject_Item(Oil);
  EXPECT_EQ(Game().Expenditure, oil.Gold);
  ASSERT_TRUE(Tap(Pad().CloseButton) && Closes());

  ASSERT_TRUE(Bot.WaitUntil([] { return !Boxes().empty(); }, 60));
  Bot.Wait(1);
  ASSERT_TRUE(Bot.Fetch(Boxes().front()));
  const Handle<ShelfPoint> slot = Shop(Supermarket).SaveObjectRoot->Find<Shelf>()->ShelfPoints.back();
  ASSERT_GT(Bot.Stock(slot), 0);

  const int stocked = slot->Capacity.x;
  int goldBefore = Game().Gold;
  const auto sold = [&] {
    // While the slot is still full, goldBefore follows Gold. Other sales made during the wait
    // therefore stay out of the profit compared below.
    if (slot->Capacity.x == stocked) goldBefore = Game().Gold;
    return slot->Capacity.x < stocked;
  };
  ASSERT_TRUE(Bot.WaitUntil(sold, 300));
  EXPECT_EQ(Game().Gold, goldBefore + oil.GetProfit());
}

TEST_F(PlayingTheTablet, AShopIsLeasedAtItsShutterAndItsAppUnlocks) {
  ShopManager& shop = Shop(Dessert);
  PadUI_SignedShopFrame& page = *Pad()._PadUI_SignedShopFrame;
  EXPECT_FALSE(OpenApp("Dessert"));
  ASSERT_TRUE(Tap(Pad().CloseButton) && Closes() && Bot.Use(shop.Door, 1));
  ASSERT_TRUE(Ready());
  const RectTransform& title = *page.TitleRectTransform;
  EXPECT_TRUE(title.GetNode().ActiveInHierarchy() && title.AnchoredPosition == Vec2(0)) << "its first opening";
  EXPECT_TRUE(title.GetNode().FindIf<Label>([](const Label& label) { return label.Text == "店铺租约"; }));

  // One coin short of the fee, so signing must change nothing.
  Game().Gold = shop.InitialFee - 1;
  ASSERT_TRUE(Tap(page.SignedButton));
  EXPECT_FALSE(shop.IsSigned);
  ASSERT_TRUE(WatchAdvertisement(page.HalfOtherCostButton));
  EXPECT_TRUE(shop.IsHalfOtherCost && page.ShopOtherCostText->Has(FontStyle::Strikethrough));

  // Twice the fee leaves exactly one fee after signing. A second charge by the direct call to
  // OnSigned would bring it to 0.
  Game().Gold = 2 * shop.InitialFee;
  ASSERT_TRUE(Tap(page.SignedButton));
  EXPECT_TRUE(page.Stamp->ActiveSelf());
  EXPECT_EQ(TimesPlayed("BuyItem"), 2);
  page.OnSigned();
  EXPECT_EQ(Game().Gold, shop.InitialFee) << "signing again is free";
  ASSERT_TRUE(Closes());
  EXPECT_FALSE(Bot.Press(1)) << "the trigger has gone";
  EXPECT_TRUE(Bot.WalkTo(InShop(Dessert, {0, 0, -2})));
  EXPECT_TRUE(OpenApp("Dessert"));
}

TEST_F(PlayingTheTablet, AnEscalatorsLabourIsWaivedForOneOpeningOfItsPage) {
  Escalator& escalator = *ClientManager::Instance->Escalators.back();
  PadUI_MaintainShopFrame& page = *Pad()._PadUI_MaintainShopFrame;
  // Enough for the escalator but not for its labour. With prices of 500 and 200, the page reads
  // 500 after the advertisement and 700 once reopened, and signing for 700 fails.
  Game().Gold = escalator.SignedGold;
  ASSERT_TRUE(Bot.Use(escalator.Mode, 1) && WatchAdvertisement(page.HalfOtherCostButton));
  EXPECT_EQ(page.ShopAllCostText->Text, Coins(escalator.SignedGold));
  ASSERT_TRUE(Tap(page.CancelButton) && Closes() && Bot.Use(escalator.Mode, 1) && Tap(page.SignedButton));
  EXPECT_EQ(page.ShopAllCostText->Text, Coins(escalator.SignedGold + escalator.LabourGold));
  EXPECT_FALSE(escalator.IsSigned);

  // The waiver ended with the earlier opening, so the advertisement is watched again, and this
  // time the page is signed before it closes.
  ASSERT_TRUE(WatchAdvertisement(page.HalfOtherCostButton) && Tap(page.SignedButton) && Closes());
  EXPECT_TRUE(escalator.IsSigned);
  EXPECT_EQ(Game().Gold, 0);
  EXPECT_FALSE(Bot.Press(1));
}

TEST_F(PlayingTheTablet, TheTerraceAndAChangingRoomAreOpenedWhereTheyStand) {
  Game().Gold = 100'000;
  ShopManager& terrace = *Game().OtherShopManagerList.front();
  ASSERT_TRUE(Bot.Use(terrace.Door, 1) && Tap(Pad()._PadUI_SignedShopFrame->SignedButton) && Closes());
  EXPECT_TRUE(terrace.IsSigned);

  // The changing room lies in a shop that must be leased first; Lease returns that shop.
  const Handle<LockerRoom> room = Lease(3).SaveObjectRoot->FindAll<LockerRoom>().back();
  ASSERT_TRUE(Bot.Use(room->Mode, 1) && Tap(Pad()._PadUI_MaintainShopFrame->SignedButton) && Closes());
  // The lease of a room is kept in its _Escalator, and the door must show it as well.
  EXPECT_TRUE(room->_Escalator->IsSigned && room->Door_1->ActiveSelf());
  EXPECT_FALSE(Bot.Press(1));
}

TEST_F(PlayingTheTablet, StaffAreHiredReplacedAndDismissedAtTheCartAndAtAStation) {
  const auto& entries = Pad()._StockClerkFrame->StockClerkFrames;
  // Index 0 is the cart and Supermarket a shop's own station; both must follow the same rules.
  for (const std::size_t shop : {std::size_t{0}, Supermarket}) {
    StockClerkClass& station = Station(shop);
    const auto& candidates = station.StockClerkClasseList;
    const auto pick = [&](int entry) { return Bot.Use(station.GetNode(), 1) && Tap(entries[entry]->BuyButton); };
    // Pays for exactly two hires. With wages of 100 and 200, gold goes from 300 to 200 to 0, and
    // the third candidate is refused.
    Game().Gold = candidates[0]->Gold + candidates[1]->Gold;
    for (const int entry : {0, 1}) {
      ASSERT_TRUE(pick(entry) && Closes());
      EXPECT_EQ(station.StockClerkName, candidates[entry]->Title);
    }
    ASSERT_TRUE(pick(2));
    EXPECT_EQ(station.StockClerkName, candidates[1]->Title) << "the gold is spent";
    // The refusal left the page open, so the clerk in service is dismissed without using the
    // station again. Gold stays at 0, as a dismissal refunds nothing.
    ASSERT_TRUE(Bot.TapText("在职") && Closes());
    EXPECT_EQ(station.StockClerkName, "");
    EXPECT_EQ(Game().Gold, 0);
  }
}

TEST_F(PlayingTheTablet, ACampaignRunsToItsDiscovery) {
  OpenWithCustomers();
  const int undiscovered = Undiscovered();
  const auto& campaigns = Pad()._PublicityFrame->PublicityFrames;
  ASSERT_TRUE(OpenApp("Publicity") && Tap(campaigns[1]->BuyButton) && Closes());
  EXPECT_EQ(Game().Expenditure, campaigns[1]->_Item->Gold);

  ASSERT_TRUE(OpenApp("Publicity"));
  // Neither gold nor an advertisement may start a second campaign while the first one runs.
  EXPECT_FALSE(Tap(campaigns[0]->BuyButton) || Tap(campaigns[0]->ADButton)) << "one at a time";
  ASSERT_TRUE(Tap(Pad().HomeButton) && Tap(Pad().CloseButton));
  // This campaign lasts 120 seconds, so 130 leaves a little to spare. Its end unlocks exactly one
  // kind of customer.
  ASSERT_TRUE(Bot.WaitUntil([] { return ClientManager::Instance->AdvertisingTime <= 0; }, 130));
  EXPECT_EQ(Undiscovered(), undiscovered - 1);
}

TEST_F(PlayingTheTablet, AdvertisementsBuyACampaignOnlyWithinOneShowing) {
  const int gold = Game().Gold;
  ASSERT_TRUE(OpenApp("Publicity"));
  PublicityFrame_Item& radio = *Pad()._PublicityFrame->PublicityFrames[1];
  ASSERT_TRUE(WatchAdvertisement(radio.ADButton));
  EXPECT_EQ(radio.ADText->Text, "看广告（1/2）");
  // Leaving the page forgets the first of the two views, which is why two more have to be watched
  // in a row.
  ASSERT_TRUE(Tap(Pad()._PublicityFrame->CancelButton) && Ready() && Bot.TapNamed("PublicityApp"));
  ASSERT_TRUE(WatchAdvertisement(radio.ADButton) && WatchAdvertisement(radio.ADButton) && Closes());
  EXPECT_EQ(ClientManager::Instance->Advertising, radio._Item->Publicity);
  EXPECT_EQ(ClientManager::Instance->AdvertisingTime, 120);
  EXPECT_EQ(Game().Gold, gold);
}

TEST_F(PlayingTheTablet, TheSettlementsAdvertisementPaysHalfTheIncomeAgain) {
  // An odd income shows the rounding: half of 7 pays 3.
  Game().AddGold(7, false);
  ASSERT_TRUE(OpenApp("Supermarket") && SitThroughMidnight());
  // Read after midnight, so that the night's costs do not enter the comparison.
  const int gold = Game().Gold;
  ASSERT_TRUE(WatchAdvertisement(Pad()._DailySettlementFrame->ADButton) && Closes());
  EXPECT_EQ(Game().Gold, gold + 3);
  EXPECT_EQ(Game().Income, 0);
  EXPECT_GT(Game().Minute, 0);
}

TEST_F(PlayingTheTablet, AnAdvertisementRescuesTheBankrupt) {
  ASSERT_NO_FATAL_FAILURE(GoBankrupt());
  ASSERT_TRUE(Bot.Tap(BankruptUI::Instance->ADButton));
  EXPECT_EQ(Time::Scale(), 1);
  // Time runs again at once, but the gold comes only when the tablet has closed. It is then 5000
  // exactly: the debt is wiped out, not subtracted.
  EXPECT_LT(Game().Gold, 0);
  ASSERT_TRUE(Bot.WaitUntil(IsClosed, 5));
  EXPECT_EQ(Game().Gold, 5000);
  EXPECT_EQ(Game().Income, 5000);
  EXPECT_TRUE(OpenHome());
}

TEST_F(PlayingTheTablet, TheBankruptRestartWithoutTheirSave) {
  ASSERT_NO_FATAL_FAILURE(GoBankrupt());
  Bot.Tap(BankruptUI::Instance->RestartButton);
  Bot.Wait(2);
  // Flushed before looking, so that a save still waiting to be written cannot appear after the
  // check.
  SaveStore::Flush();
  EXPECT_FALSE(std::filesystem::exists(Data.Path() / SaveFile));
  EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace

}  // namespace kelvaro
