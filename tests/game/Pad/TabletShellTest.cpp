/*
 * Checks the tablet itself rather than one app: how long it stays locked while it animates, how it
 * treats bad indexes, the Tab key, and whether its texts fit. Locking is measured in game time by
 * playing until the tablet unlocks. The layout test walks through the apps, shops and stations
 * with long figures and looks for clipped labels at three screen sizes.
 */
#include "game/Scripts/UI/Pad/App/Pad_App_Item.h"
#include "game/Scripts/UI/Pad/DailySettlementFrame.h"
#include "game/Scripts/UI/Pad/PadUI_SignedShopFrame.h"
#include "game/Scripts/UI/Pad/ResetPackageFrame.h"
#include "tests/support/store/TabletFixture.h"

namespace kelvaro {

namespace {

class TabletShell : public TabletFixture {
 protected:
  // Gives up after 3 seconds, so a tablet that never unlocks yields about 3 and fails the
  // comparison instead of hanging the test.
  static double SecondsUntilUnlocked() {
    const double start = Time::Now();
    PlayUntil([] { return !Pad().IsLocked(); }, 3);
    return Time::Now() - start;
  }

  static void ExpectEverythingFits(const std::string& view) {
    // Screens of 16:9, 20:9 and 4:3. Failures are added rather than asserted, so one run names
    // each clipped label.
    for (const Vec2i size : {Vec2i(1280, 720), Vec2i(2400, 1080), Vec2i(1024, 768)}) {
      Input::SetScreenSize(size);
      for (const auto& label : Label::Overflowing()) ADD_FAILURE() << view << " clips " << label->Text;
      const Rect body = Pad().FarmRectTransform->ScreenRect();
      EXPECT_TRUE(Rect({{}, size}).Contains(body.Min) && Rect({{}, size}).Contains(body.Max)) << view;
    }
  }
};

TEST_F(TabletShell, StaysLockedUntilItsSplashAndItsFrameHavePlayed) {
  Pad().OpenPad(PadUI::HomeScreen);
  EXPECT_FALSE(UIManager::Instance->InputCanvas->ActiveSelf());
  EXPECT_NEAR(SecondsUntilUnlocked(), 0.9, 0.05);
  EXPECT_EQ(TimesPlayed("OpenPad"), 1);

  Pad().OpenShopAPP(Supermarket);
  // The splash belongs to opening the tablet. Going to an app from the home screen takes just the
  // 0.3 seconds of its frame.
  EXPECT_NEAR(SecondsUntilUnlocked(), 0.3, 0.05);
  EXPECT_FLOAT_EQ(OrderApp().GetNode().LocalScale().x, 1.05f);

  Pad().OpenPad(PadUI::PackageReset);
  EXPECT_NEAR(SecondsUntilUnlocked(), 0.3 + 1.2, 0.07);
  EXPECT_FALSE(OrderApp().ActiveSelf());
  EXPECT_EQ(Pad()._PadUI_ResetPackageFrame->CostText->Text, "500<sprite=0>/次");

  // Counted beforehand because earlier taps may have clicked. Cancelling here must close the
  // tablet without adding a click.
  const int clicks = TimesPlayed("Click");
  ASSERT_TRUE(Tap(Pad()._PadUI_ResetPackageFrame->CancelButton));
  ASSERT_TRUE(Closes());
  EXPECT_EQ(TimesPlayed("Click"), clicks);
  EXPECT_TRUE(Pad().IsLocked());
  EXPECT_FALSE(Pad().ActivityPadScreen);
  // The splash is opaque again after closing, ready to cover the next opening.
  EXPECT_EQ(Pad().StartupPictureCanvasGroup->Alpha, 1);
}

TEST_F(TabletShell, AnIndexOutOfRangeLeavesTheHomeScreenUsable) {
  Pad().OpenPad(9);
  ASSERT_TRUE(Ready());
  // These calls use indexes below and beyond the range. None may leave a screen active or block
  // the home screen's close button.
  Pad().OpenSystemAPP(2);
  Pad().OpenShopAPP(-1);
  Pad().OpenShopAPP(99);
  EXPECT_FALSE(Pad().ActivityPadScreen);
  EXPECT_TRUE(Bot.Tap(Pad().CloseButton));
}

TEST_F(TabletShell, TabOpensAndClosesItAndThePointerIsFreeMeanwhile) {
  // Set before the store is opened again, so that this test runs with the desktop controls.
  Options.Desktop = true;
  OpenStore();
  const auto pressTab = [] {
    // The key goes down and up before a frame runs; the single frame after that must still see the
    // press.
    Input::KeyDown(Key::Tab);
    Input::KeyUp(Key::Tab);
    Frames(1);
  };
  pressTab();
  ASSERT_TRUE(Ready());
  EXPECT_FALSE(Input::WantsPointerCaptured());
  pressTab();
  ASSERT_TRUE(Closes());
  EXPECT_TRUE(Input::WantsPointerCaptured());
}

TEST_F(TabletShell, NoTextOfAnyShopOrStationIsClippedAtAnySize) {
  // Eight digits, to make the gold labels wide.
  Game().Gold = 99'999'999;
  ASSERT_TRUE(OpenHome());
  ExpectEverythingFits("home");
  const auto show = [&](const std::string& view) {
    EXPECT_TRUE(Ready());
    ExpectEverythingFits(view);
  };
  for (const PadUI::SystemApp app : {PadUI::Publicity, PadUI::Customers}) {
    Pad().OpenSystemAPP(app);
    show("system app");
  }
  for (int index = 0; TolvoCore::HasIndex(Game().ShopManagerList, index); ++index) {
    const std::string& name = Shop(index).FileName;
    Pad().OpenShopAPP(index);
    for (int tab = 0; TolvoCore::HasIndex(Shop(index).ItemTypes, tab); ++tab) {
      OrderApp().SelectType(tab);
      EXPECT_THAT(OrderApp().DataObject_Items, testing::Not(testing::IsEmpty())) << name;
      show(name + " catalogue");
      // The cart keeps growing over the shop's tabs, so the cart view below is checked with each
      // of its items at a two-digit quantity.
      for (const auto* item : OrderApp().DataObject_Items) OrderApp().ShoppingCartItemList.push_back({item, 99});
    }
    OrderApp().ShowDes(*OrderApp().DataObject_Items.back());
    show(name + " description");
    OrderApp().OpenShoppingCart();
    show(name + " cart");
    Shop(index).Signed();
    Pad()._PadUI_SignedShopFrame->OnHalfOtherCost();
    show(name + " lease");
  }
  for (const auto& station : Scenes::Root().FindAll<StockClerkClass>()) {
    station->Spawn(station->StockClerkClasseList.back()->Title);
    station->Signed();
    show(station->Name.Key);
  }
  ClientManager::Instance->Escalators.back()->Signed();
  show("maintenance");
  // Comes last, since settling with no gold also brings up the bankruptcy panel, which is to be
  // checked together with the sheet.
  Game().Gold = 0;
  Pad().OpenPad(PadUI::Settlement);
  show("settlement and bankruptcy");
}

}  // namespace

}  // namespace kelvaro
