/*
 * Checks the settlement at midnight: wages and rent are taken, the figures appear on the tablet's
 * sheet, and the day's totals start again. The fixture sets known rents for two shops, so the cost
 * of a day without staff is the constant Rent. Several tests end the day at each frame of some
 * tablet animation, to show that the settlement neither gets lost nor happens twice. Others cover
 * too little gold, totals beyond an int, and a save made right after midnight.
 */
#include <fmt/format.h>

#include <functional>

#include "game/Scripts/UI/Pad/BankruptUI.h"
#include "game/Scripts/UI/Pad/DailySettlementFrame.h"
#include "game/Scripts/UI/Pad/PadUI_SignedShopFrame.h"
#include "game/Scripts/UI/Pad/ShopFrame/ShopFrame_AdButton.h"
#include "tests/support/store/NewStoreSave.h"
#include "tests/support/store/TabletFixture.h"

namespace kelvaro {

namespace {

class Settlement : public TabletFixture {
 protected:
  // Shop 0 pays in full and the supermarket half, rounded down: 200 + 150 = 350.
  static constexpr int Rent = 200 + 301 / 2;

  void SetUp() override {
    TabletFixture::SetUp();
    Shop(0).RentCost = 200;
    Shop(Supermarket).RentCost = 301;
    Shop(Supermarket).IsHalfOtherCost = true;
  }

  static DailySettlementFrame& Sheet() { return *Pad()._DailySettlementFrame; }

  /// Returns the wage.
  static int Hire(std::size_t shop, std::size_t candidate) {
    const StockClerk_CharacterItem& member = *Station(shop).StockClerkClasseList.at(candidate);
    Station(shop).Spawn(member.Title);
    return member.Gold;
  }

  /// Ends the day after each number of frames into whatever `begin` starts, with the tablet closed before.
  void EndTheDayThroughout(const std::function<void()>& begin, float seconds) {
    constexpr int Gold = 4000;
    for (int frames = 0; static_cast<float>(frames) * FrameTime <= seconds; ++frames) {
      SCOPED_TRACE(fmt::format("after {} frames", frames));
      Game().Gold = Gold;
      begin();
      Frames(frames);
      ASSERT_TRUE(SitThroughMidnight());
      // Gives whatever `begin` had started time to run on, in case it still changes the screen
      // after the settlement.
      Play(1.3f);
      ASSERT_EQ(Game().Gold, Gold - Rent);
      ASSERT_TRUE(Game().IsGamePlay);
      ASSERT_THAT(Pad().GetNode().FindAll<PadScreen>(), testing::ElementsAre(&Sheet()));
      ASSERT_EQ(Pad().FarmRectTransform->AnchoredPosition, Vec2(0));
      ASSERT_TRUE(Tap(Sheet().CancelButton) && Closes());
    }
  }
};

TEST_F(Settlement, PaysEveryStationAndBooksTheRentToTheDayThatEnded) {
  int wages = 0;
  for (std::size_t shop = 0; shop < Game().ShopManagerList.size(); ++shop) {
    if (Shop(shop).SaveObjectRoot->Find<StockClerkClass>()) wages += Hire(shop, 0);
  }
  // Confirms that the loop above reached every station, so that `wages` is the full sum.
  for (const auto& station : Scenes::Root().FindAll<StockClerkClass>()) EXPECT_NE(station->StockClerkName, "");
  Game().Gold = 20000;
  Game().Income = 2001;
  Game().Expenditure = 500;
  ASSERT_TRUE(SitThroughMidnight());

  EXPECT_EQ(Sheet().DataText->Text, "1年1月2日");
  EXPECT_EQ(Sheet().PersonnelGoldText->Text, Coins(wages));
  EXPECT_EQ(Sheet().OtherGoldText->Text, Coins(Rent));
  EXPECT_EQ(Sheet().ExpenditureText->Text, Coins(wages + 500 + Rent));
  EXPECT_EQ(Sheet().IncomeText->Text, Coins(2001));
  EXPECT_EQ(Sheet().ProfitText->Text, Coins(2001 - wages - 500 - Rent));
  // The 500 was set as already spent, so it counts on the sheet but is not taken from the gold
  // again.
  EXPECT_EQ(Game().Gold, 20000 - wages - Rent);
  EXPECT_EQ(Game().Expenditure, 0);
  EXPECT_EQ(Game().Income, 0);
}

TEST_F(Settlement, DismissesWhomItCannotPayButPaysALaterSmallerWage) {
  const int first = Hire(0, 0);
  Hire(Supermarket, 2);
  const int last = Hire(Dessert, 0);
  // Enough for the first and last wage but not for the middle one. After the first is paid, the
  // middle clerk is dismissed and the last is still paid, which leaves 0. Rent is taken even so,
  // and the debt of 350 brings up the bankruptcy panel.
  Game().Gold = first + last;
  ASSERT_TRUE(SitThroughMidnight());
  EXPECT_EQ(Station(Supermarket).StockClerkName, "");
  EXPECT_NE(Station(Dessert).StockClerkName, "");
  EXPECT_EQ(Sheet().PersonnelGoldText->Text, Coins(first + last));
  EXPECT_EQ(Game().Gold, -Rent);
  EXPECT_TRUE(BankruptUI::Instance->BG->ActiveSelf());
}

TEST_F(Settlement, TotalsStopAtTheLargestSum) {
  constexpr int Most = std::numeric_limits<int>::max();
  Game().Expenditure = Most;
  ASSERT_TRUE(SitThroughMidnight());
  EXPECT_EQ(Sheet().ExpenditureText->Text, Coins(Most));
  // The rent pushes spending past the largest int, so the total is capped. The loss stops at the
  // smallest int, one further from zero than the capped total, so it cannot be worked out from
  // that total.
  EXPECT_EQ(Sheet().ProfitText->Text, Coins(-Most - 1));
}

TEST_F(Settlement, HappensOnceWhenTheDayEndsDuringAnOpening) {
  EndTheDayThroughout([] { Shop(Dessert).Signed(); }, 1.3f);
}

TEST_F(Settlement, HappensOnceWhenTheDayEndsDuringAClosingOrOnTheWayHome) {
  // Pointers to member functions let both ways of leaving the app share one body.
  for (const auto leave : {&PadUI::ClosePad, &PadUI::HomePad}) {
    const auto begin = [&] {
      OpenApp("Supermarket");
      (Pad().*leave)();
    };
    EndTheDayThroughout(begin, 0.34f);
  }
}

TEST_F(Settlement, HappensOnceWhenTheDayEndsDuringASigning) {
  // Signing would otherwise cost gold, and the shop would add its own rent to the settlement, so
  // the expected 4000 - Rent would not hold.
  Shop(Dessert).InitialFee = Shop(Dessert).RentCost = 0;
  const auto sign = [&] {
    // The same shop is signed anew in each round, so the mark of the round before has to go first.
    Shop(Dessert).IsSigned = false;
    Shop(Dessert).Signed();
    Ready();
    Pad()._PadUI_SignedShopFrame->OnSigned();
  };
  EndTheDayThroughout(sign, 1.3f);
}

TEST_F(Settlement, NoButtonOrLateRewardTakesItsFiguresAway) {
  ASSERT_TRUE(OpenApp("Supermarket"));
  // Taken before midnight, so that the reward can still arrive after the settlement has replaced
  // the app.
  const Handle<ShopFrame_AdButton> gift = OrderApp().GetNode().Find<ShopFrame_AdButton>();
  const int gold = Game().Gold;
  BringMidnight();
  // Calls the tablet directly in every frame of the settlement, whether or not a button could be
  // reached. The time limit stops the loop if settling never ends.
  for (Frames(1); Pad().IsSettling(); Frames(1)) {
    Pad().ClosePad();
    Pad().HomePad();
    Pad().OpenPad(PadUI::HomeScreen);
    Pad().OpenShopAPP(Supermarket);
    ASSERT_LT(Time::Now(), 10);
  }
  gift->AdAward();
  Play(1);
  EXPECT_EQ(Game().Gold, gold - Rent);
  EXPECT_TRUE(Sheet().CancelButton->IsReachable());
}

TEST_F(Settlement, SavingAndQuittingJustAfterMidnightDoesNotSkipIt) {
  Game().Hour = 23;
  Game().Minute = 54;
  const int gold = Game().Gold;
  ASSERT_TRUE(PlayUntil([] { return Pad().IsSettling(); }, 4));
  Play(1.1f);
  // Saved 1.1 seconds into the settlement. The reopened game has to settle again, and the gold
  // must show the rent taken exactly once.
  SaveAndReopen();
  ASSERT_TRUE(PlayUntil([] { return Pad().IsSettling(); }, 4) && Ready());
  EXPECT_EQ(Game().Day, 2);
  EXPECT_EQ(Game().Gold, gold - Sheet().OtherGold);
}

TEST_F(Settlement, TheLeaseAdvertisementSavesWhatItsPageSays) {
  OpenStore(NewStoreSave);
  // std::stoi stops at the first character that is not a digit, so text after the number does no
  // harm.
  const auto perDay = [] { return std::stoi(Pad()._PadUI_SignedShopFrame->ShopAllCostText->Text); };
  const auto rent = [] {
    Sheet().SetSignedShop();
    return Sheet().OtherGold;
  };
  for (const auto& shop : Game().AllShops()) {
    shop->IsSigned = true;
    Pad()._PadUI_SignedShopFrame->SetSignedShop(*shop);
    const int shown = perDay();
    const int charged = rent();
    Pad()._PadUI_SignedShopFrame->OnHalfOtherCost();
    // The sheet adds up the signed shops, and those of earlier rounds stay signed, so the amounts
    // themselves differ. The drop caused by halving one shop must be the same on both.
    EXPECT_EQ(shown - perDay(), charged - rent()) << shop->FileName;
  }
}

}  // namespace

}  // namespace kelvaro
