/*
 * Checks how material gets into the kitchen machines and how finished food travels on a plate to
 * the pickup counter. A machine is fed from a box in the hand; the plate then collects a drink,
 * fries and a burger, and the counter accepts it only when all three are there. To save time,
 * tests write the machines' progress directly instead of waiting for the food. A refusal is
 * recognised by its notice and a success by its sound.
 */
#include "game/Scripts/Interact/PlaceGoodsPlate.h"
#include "tests/support/store/HandsFixture.h"

namespace kelvaro {
namespace {

using testing::ElementsAre;

class KitchenToolsTest : public HandsFixture {
 protected:
  void SetUp() override {
    HandsFixture::SetUp();
    Grill = Place("汉堡机", 0, {-7, 0, -4}, 180).Get<Hamburger>();
    Fryer = Place("薯条机", 0, {-5.5f, 0, -4}, 180).Get<Chips>();
    Dispenser = Place("饮料机", 0, {-4, 0, -4}, 180).Get<Beverage>();
    Counter = Place("取餐台", 0, {-2.2f, 0, -4}, 180).Get<PickupCounter>();
    StandAt({-4.5f, 0, -6.5f});
  }

  /// The notice that using the plate there brings, if any.
  std::string Try(Handle<KitchenFixture> fixture) {
    const int before = TimesPlayed("PlaceItem");
    EXPECT_TRUE(Bot.UsePlate(fixture));
    // Relies on a notice being there whenever the sound is not, so a use that brings neither has
    // to call Bot.UsePlate itself.
    return TimesPlayed("PlaceItem") > before ? "" : Notices().at(0);
  }

  void FillPlate() {
    Counter->GetPlate();
    Dispenser->AddBeverage();
    // Only the first slot of each machine is made ready, which is enough for one meal.
    Grill->FoodProgress[0] = Fryer->FoodProgress[0] = Grill->FoodMaxTime;
    EXPECT_EQ(Try(Grill) + Try(Dispenser) + Try(Fryer), "");
  }

  Handle<Hamburger> Grill;
  Handle<Chips> Fryer;
  Handle<Beverage> Dispenser;
  Handle<PickupCounter> Counter;
};

TEST_F(KitchenToolsTest, MaterialGoesOnlyIntoFreeSlotsOfItsOwnMachine) {
  // -1 marks a free slot, and 0 or more is the progress of what lies in it. Slots 1 and 3 are free
  // here.
  Fryer->FoodProgress = {10, -1, 10, -1};
  Hold("薯条物料", 5);
  EXPECT_EQ(Bot.Feed(Grill), 0);
  EXPECT_FALSE(Grill->_Outline->IsEnabled());

  EXPECT_EQ(Bot.Feed(Fryer, 1), 1);
  EXPECT_THAT(Fryer->FoodProgress, ElementsAre(10, testing::Ge(0), 10, -1));
  EXPECT_TRUE(Fryer->FoodMeshRenderers[1]->IsRunning());
  // Only one slot is left, so one unit goes in although the box holds four.
  EXPECT_EQ(Bot.Feed(Fryer), 1);
  EXPECT_TRUE(Fryer->_Outline->IsEnabled());

  Bot.PutDown();
  EXPECT_FALSE(Fryer->_Outline->IsEnabled());
  EXPECT_THAT(Notices(), testing::IsEmpty());
}

TEST_F(KitchenToolsTest, OneUnitFillsEveryCupOfADispenserThatIsNotFull) {
  Dispenser->BeverageProgress = {0.3f, 1, 0};
  Hold("饮料物料", 5);
  // The two cups that are not full share a single unit, unlike the slots of the fryer, which take
  // one each.
  EXPECT_EQ(Bot.Feed(Dispenser), 1);
  EXPECT_THAT(Dispenser->BeverageProgress, testing::Each(1.0f));
}

TEST_F(KitchenToolsTest, ThePlateExplainsEachRefusal) {
  Counter->GetPlate();
  EXPECT_EQ(Try(Dispenser), "饮料机缺少物料！");
  EXPECT_EQ(Try(Fryer), "薯条机缺少物料！");
  EXPECT_EQ(Try(Grill), "汉堡机缺少物料！");
  // The counter names one missing part at a time: first the drink, then the fries, then the
  // burger.
  EXPECT_EQ(Try(Counter), "缺少饮料！");
  Dispenser->AddBeverage();
  Fryer->AddFood();
  Grill->AddFood();
  EXPECT_EQ(Try(Fryer), "薯条还没有炸好哦！");
  EXPECT_EQ(Try(Grill), "汉堡还没有煎好哦！");
  EXPECT_EQ(Try(Dispenser), "");
  EXPECT_EQ(Try(Counter), "缺少薯条！");
  // Long enough for the fries to be done.
  Play(11);
  EXPECT_EQ(Try(Fryer), "");
  EXPECT_TRUE(Fryer->IsEmpty());
  EXPECT_EQ(Try(Counter), "缺少汉堡！");
}

TEST_F(KitchenToolsTest, MealsFillTheTraysInOrderAndAThirdStaysOnThePlate) {
  for (const int tray : {0, 1}) {
    FillPlate();
    EXPECT_FALSE(Counter->HasMeal(tray));
    EXPECT_EQ(Try(Counter), "");
    EXPECT_TRUE(Counter->HasMeal(tray));
    EXPECT_FALSE(Bot.Hands()._FoodPlate->ActiveSelf());
    EXPECT_FALSE(Counter->_Outline->IsEnabled());
  }
  // Both trays are taken by now, so the meal has to stay in the hand.
  FillPlate();
  EXPECT_EQ(Try(Counter), "没有位置放置快餐！");
  EXPECT_TRUE(Bot.Hands()._FoodPlate_Food3->ActiveInHierarchy());
}

TEST_F(KitchenToolsTest, ThePlateHoldsOneOfEachAndLosesItWhenPutAway) {
  FillPlate();
  // Asking for a plate while holding one must not empty it: the dispenser and the grill keep what
  // they have, since the plate already carries both.
  Counter->GetPlate();
  Dispenser->AddBeverage();
  Grill->FoodProgress[0] = Grill->FoodMaxTime;
  Bot.UsePlate(Dispenser);
  Bot.UsePlate(Grill);
  EXPECT_FALSE(Dispenser->HasRoom());
  EXPECT_FALSE(Grill->IsEmpty());
  EXPECT_FALSE(Dispenser->_Outline->IsEnabled());
  EXPECT_THAT(Notices(), testing::IsEmpty());

  EXPECT_TRUE(Bot.PutDown());
  EXPECT_FALSE(Grill->_Outline->IsEnabled());
  // The new plate starts empty, so the counter asks for the drink again.
  Counter->GetPlate();
  EXPECT_EQ(Try(Counter), "缺少饮料！");
}

}  // namespace
}  // namespace kelvaro
