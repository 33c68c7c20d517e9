/*
 * Plays through what the player's hands can do in the store: look at things, pick up a box, use
 * its contents, put it down or throw it away. Gaze picks the target, Buttons gives the numbers of
 * the buttons on offer, and Bot acts for the player. Holding a box hides it and puts a tool in the
 * hand that suits its contents; putting it down brings the same box back. Boxes are kept as
 * handles, because throwing one away destroys it.
 */
#include "tests/support/store/HandsFixture.h"

namespace kelvaro {
namespace {

using InteractPlayerTest = HandsFixture;

TEST_F(InteractPlayerTest, TheButtonsAndTheOutlineFollowTheGazeWithinReach) {
  StandAt({-4, 0, -7});
  PackageBox& box = Deliver(Shampoo, 3, {-5, 0, -5.5f});
  Node& bench = Place("长椅", 0, {-3, 0, -5});
  const auto outlined = [](const Node& node) { return node.Get<ModelRenderer>()->Outlined; };

  Gaze(box.Position() + WorldUp * 0.2f);
  EXPECT_EQ(Buttons(), "1");
  EXPECT_TRUE(outlined(box.GetNode()));

  Gaze(bench.Position() + WorldUp * 0.2f);
  EXPECT_EQ(Buttons(), "3");
  EXPECT_FALSE(outlined(box.GetNode()));

  Gaze({-4, 0, -6.5f});
  EXPECT_EQ(Buttons(), "") << "the floor";
  EXPECT_FALSE(outlined(bench));

  StandAt({-4, 0, -9.5f});
  // The box is now about 4.1 away across the floor instead of 1.8.
  Gaze(box.Position() + WorldUp * 0.2f);
  EXPECT_EQ(Buttons(), "") << "too far";
  EXPECT_FALSE(Bot.Press(1));
}

TEST_F(InteractPlayerTest, ABoxOpensIntoTheToolAndTheDisplayOfWhatItHolds) {
  // An empty Count stands for contents that cannot be shown, because the box has no title or one
  // that leads to no goods. A known title with no units left still shows its count of 0.
  const struct {
    std::string Title;
    int Units;
    std::string Tool;
    std::string Count;
  } cases[] = {{Shampoo, 7, "PlaceGoods", "7个"},
               {SmallShelf, 1, "PlaceItem", "1个"},
               {Shampoo, 0, "PackageBoxNull", "0个"},
               {"", 0, "PackageBoxNull", ""},
               {"停产商品", 5, "PackageBoxNull", ""}};
  const InteractPlayer& hands = Bot.Hands();
  for (const auto& [title, units, tool, count] : cases) {
    SCOPED_TRACE(title + count);
    const Handle<PackageBox> box = Hold(title, units);
    EXPECT_FALSE(box->ActiveSelf());
    EXPECT_THAT(hands.TargetHandItem->GetNode().Name, testing::EndsWith(tool));
    // The text may be left over from an earlier box, so it counts only while it is running.
    EXPECT_EQ(hands.PackageBoxInfo_QuantityText->IsRunning() ? hands.PackageBoxInfo_QuantityText->Text : "", count);
    EXPECT_EQ(hands.PackageBoxInfo_NullBox->ActiveInHierarchy(), count.empty());

    ASSERT_TRUE(Bot.PutDown());
    EXPECT_TRUE(box->ActiveSelf());
    EXPECT_EQ(box->UICanvasRoot->ActiveSelf(), !count.empty());
    // The units survive even when the title leads to nothing.
    EXPECT_EQ(box->Quantity, units);
    EXPECT_FALSE(hands.PackageBoxInfo->ActiveSelf());
  }
  EXPECT_EQ(TimesPlayed("PickUp"), std::ssize(cases));
}

TEST_F(InteractPlayerTest, NoButtonShowsAfterPuttingDownUntilThePlayerMoves) {
  StandAt({-4, 0, -7});
  Gaze(Place("长椅", 0, {-4, 0, -4.5f}).Position() + WorldUp * 0.3f);
  Hold(Shampoo, 1);
  Bot.Hands().TargetHandItem->OnHand_3();
  Play(1);
  EXPECT_EQ(Buttons(), "");

  // A turn of about half a degree is enough to count as moving.
  Bot.LookAt(Bot.Hands().GetNode().ToWorld({0.01f, 0, 1}));
  Frames(1);
  EXPECT_NE(Buttons(), "");
}

TEST_F(InteractPlayerTest, ABoxIsPutDownAheadTurnedAsItWasHeld) {
  const Handle<PackageBox> box = Hold(Shampoo, 1);
  const InteractPlayer& hands = Bot.Hands();
  hands.TargetHandItem->OnHand_3();
  EXPECT_NEAR(glm::distance(box->Position(), hands.GetNode().ToWorld({0, 0, 1.5f})), 0, 1e-4);
  // A quaternion and its negative are the same rotation, hence the absolute value.
  EXPECT_GT(std::abs(glm::dot(box->GetNode().Rotation(), hands.PackageBoxInfo->Rotation())), 0.9999f);
}

TEST_F(InteractPlayerTest, ABoxPutDownAtAWallOrTheFloorStaysOnThePlayersSide) {
  // The supermarket's back wall is at x = -25; the player stands against it.
  StandAt({-24.5f, 0, -1});
  // 270 faces the wall squarely, where a box put 1.5 ahead would end up at x = -26, behind it. The
  // steepest pitch, 80, looks almost straight down and would put it below the floor.
  for (const float heading : {270.0f, 240.0f, 205.0f, 192.0f, 345.0f}) {
    for (const float pitch : {-60.0f, 0.0f, 35.0f, 80.0f}) {
      Player::Instance->SetRotation(pitch, heading);
      const Handle<PackageBox> box = Hold(Shampoo, 1);
      Bot.Hands().TargetHandItem->OnHand_3();
      // Gives the box time to come to rest before its place is checked.
      Play(2);
      const Vec3 middle = box->GetNode().Get<BoxCollider>()->WorldBox().Center;
      EXPECT_TRUE((Bounds{{-24.9f, 0.1f, -6}, {-22, 0.4f, 4}}.Contains(middle)))
          << heading << ", " << pitch << ": " << middle.x << ", " << middle.y;
      // Otherwise the box would lie in the way of the next one.
      box->DestroyNode();
    }
  }
}

TEST_F(InteractPlayerTest, AnEmptyBoxGoesOnlyIntoTheCartAndEarnsNothing) {
  const Handle<PackageBox> box = Hold(Shampoo, 0);
  const int gold = Game().Gold;
  EXPECT_EQ(Buttons(), "13");
  // The button can be pressed, but an empty box has nothing to place and stays in the hand.
  EXPECT_TRUE(Bot.Press(1));
  ASSERT_TRUE(box);

  EXPECT_TRUE(Bot.ThrowAway());
  EXPECT_FALSE(box);
  EXPECT_FALSE(Cart()._Outline->IsEnabled());
  EXPECT_EQ(Buttons(), "");
  EXPECT_EQ(Game().Gold, gold);
  EXPECT_EQ(TimesPlayed("Throw"), 1);
  EXPECT_EQ(TimesPlayed("AddGold"), 0);
}

TEST_F(InteractPlayerTest, EachToolRefundsByItsOwnFormulaWithoutWrapping) {
  constexpr int Most = std::numeric_limits<int>::max();
  auto library = std::make_shared<CatalogueLibrary>();
  // Goods are priced by the unit, rounded down first: 100 / 12 is 8, 11 units make 88, and half of
  // that is 44, where rounding only at the end would give 45. PlaceItem multiplies first: 501 * 3
  // / 2 is cut to 751. Amounts beyond the range of int stop at its maximum.
  const struct {
    std::string Tool;
    int Gold;
    int PerBox;
    int Left;
    int Refund;
  } cases[] = {
      {"PlaceGoods", 100, 12, 5, 20}, {"PlaceGoods_Fastfood", 30, 20, 1, 0},      {"PlaceGoods_Chips", 100, 12, 11, 44},
      {"PlaceItem", 501, 2, 3, 751},  {"PlaceGoods_Beverage", 90, 3, Most, Most}, {"PlaceItem", 500, 1, Most, Most}};
  Game().data = library;
  int thrown = 0;
  for (const auto& [tool, gold, perBox, left, refund] : cases) {
    auto item = std::make_unique<DataObject_Item>();
    // Copied, because the item itself moves into the library before the title is used to fill a
    // box.
    const std::string title = item->Title = std::to_string(++thrown);
    item->Gold = gold;
    item->Quantity = perBox;
    item->HandItemPlacePrefab = {"Tools/" + tool};
    library->Add("DataObject_Item", std::move(item));

    // Starting from 0 lets the sums be read as the refund and leaves room for the largest one.
    Game().Gold = Game().Income = 0;
    Hold(title, left);
    ASSERT_TRUE(Bot.ThrowAway()) << tool;
    EXPECT_EQ(Game().Gold, refund) << tool;
    EXPECT_EQ(Game().Income, refund) << tool;
    // The sound plays even for a refund of 0, as long as the box held something.
    EXPECT_EQ(TimesPlayed("AddGold"), thrown) << tool;
  }
}

TEST_F(InteractPlayerTest, ThePlayerIsMovedBetweenTwoPhysicsStepsWithTheWalkerOff) {
  Player& player = *Player::Instance;
  player.SetPosition(3, 0, -6);
  // The move is only noted here and carried out in the next frame. The walker stays off for that
  // frame, and the one after it switches the walker on again.
  EXPECT_NE(player.Position().x, 3);
  Frames(1);
  EXPECT_EQ(player.Position().x, 3);
  EXPECT_FALSE(player._AdvancedWalkerController->IsEnabled());
  Frames(1);
  EXPECT_TRUE(player._AdvancedWalkerController->IsEnabled());
}

TEST_F(InteractPlayerTest, HidingTheTouchControlsStopsAPlayerWhoseThumbIsStillDown) {
  Input::TouchDown(1, {250, 450});
  Input::TouchMove(1, {250, 300});
  Frames(2);
  EXPECT_NEAR(Bot.Hands()._CharacterKeyboardInput->GetMovementInput().y, 1, 1e-4);
  UIManager::Instance->InputCanvas->SetActive(false);
  // No frame has run since the controls were hidden, and the finger has not been lifted.
  EXPECT_EQ(Bot.Hands()._CharacterKeyboardInput->GetMovementInput(), Vec2(0));
}

TEST_F(InteractPlayerTest, OnTheDesktopTheMouseTurnsTheViewExceptWhilePausedAndKeysUseTheButtons) {
  // Has to be set before the store opens.
  Options.Desktop = true;
  OpenStore();
  const auto turnBy = [](Vec2 pixels) {
    const Vec2 before = Player::Instance->_CameraController->Angles();
    Input::MouseMotion(pixels);
    Frames(1);
    return Player::Instance->_CameraController->Angles() - before;
  };
  EXPECT_GT(turnBy({40, 0}).y, 0);
  EXPECT_GT(turnBy({0, 40}).x, 0);

  const Handle<PackageBox> box = Hold(Shampoo, 1);
  Input::KeyDown(Key::Q);
  Frames(1);
  EXPECT_TRUE(box->ActiveSelf());

  Time::SetScale(0);
  EXPECT_EQ(turnBy({40, 40}), Vec2(0));
}

}  // namespace
}  // namespace kelvaro
