// The tablet's home screen, each of its frames, and bankruptcy; and what shows over it.
#include "game/Scripts/Manager/ClientManager.h"
#include "game/Scripts/Manager/GameManager.h"
#include "game/Scripts/UI/Main/Message/MessageUI.h"
#include "game/Scripts/UI/Pad/PadUI.h"
#include "game/Scripts/UI/Pad/PadUI_SignedShopFrame.h"
#include "game/Scripts/UI/Pad/ShopFrame/ShopFrame.h"
#include "game/Scripts/UI/Pad/StockClerkFrame/StockClerkFrame.h"
#include "game/platform/AndroidProcessData.h"
#include "tools/gallery/Gallery.h"

namespace kelvaro {

namespace {

// Drives the tablet through its screens by calling the handlers behind its buttons, and shoots
// each one after letting it settle. The main group uses a single stage, so orders, contracts and
// gold carry over from one step to the next, and the sequence ends in bankruptcy. The other group
// takes pictures that need a tablet not opened before, each on a fresh stage.
constexpr float OpeningSeconds = 1.7f;
constexpr float FrameSeconds = 0.6f;
constexpr int Supermarket = 1;
constexpr int ClothingShop = 3;
constexpr int GameRoom = 4;

// The time is played even if the picture is not wanted, so later steps meet the same state either
// way.
void ShootAfter(Stage& stage, float seconds, const std::string& name) {
  stage.Play(seconds);
  stage.Shoot(name);
}

void ShootOrder(Stage& stage, PadUI& pad) {
  ShopFrame& app = *pad._ShopFrame;
  pad.OpenShopAPP(Supermarket);
  stage.Play(FrameSeconds);
  // Eight clicks on five entries: 0 three times, 5 twice, and 2, 6 and 7 once. The cart pictures
  // below rely on them, as front() needs a line in the cart.
  for (const int entry : {0, 0, 0, 2, 5, 5, 6, 7}) app.ShopFrameItems.at(entry)->OnClick();
  ShootAfter(stage, 1, "tablet-order");
  app.ShopFrameItems.front()->OnDes();
  ShootAfter(stage, FrameSeconds, "tablet-description");
  app.HideDes();
  app.OpenShoppingCart();
  ShootAfter(stage, FrameSeconds, "tablet-cart");
  // The list is changed directly, without clicks, so the refresh must follow before the picture.
  app.ShoppingCartItemList.front().ItemIndex = 120;
  app.RefreshShoppingCartInfo(true);
  ShootAfter(stage, FrameSeconds, "tablet-too-dear");
  app.ShoppingCartItemList.clear();
  app.RefreshShoppingCartInfo(true);
  stage.Shoot("tablet-empty-cart");

  pad.OpenShopAPP(GameRoom);
  stage.Play(FrameSeconds);
  app.ShopFrameItems.at(2)->OnClick();
  ShootAfter(stage, FrameSeconds / 2, "tablet-machines");
}

void ShootApp(Stage& stage, PadUI& pad, PadUI::SystemApp app, const std::string& name) {
  // Going home first gives each app the same starting point, whichever one was open before.
  pad.HomePad();
  stage.Play(FrameSeconds);
  pad.OpenSystemAPP(app);
  ShootAfter(stage, FrameSeconds, name);
}

// The lease is shot between the shop's Signed and the frame's OnSigned, while its terms are still
// on show.
void ShootContracts(Stage& stage, PadUI& pad) {
  GameManager::Instance->ShopManagerList.at(ClothingShop)->Signed();
  ShootAfter(stage, OpeningSeconds, "tablet-lease");
  pad._PadUI_SignedShopFrame->OnHalfOtherCost();
  pad._PadUI_SignedShopFrame->OnSigned();
  ShootAfter(stage, FrameSeconds, "tablet-signed");
  ClientManager::Instance->Escalators.back()->Signed();
  ShootAfter(stage, OpeningSeconds, "tablet-escalator");
  pad.OpenPad(PadUI::PackageReset);
  ShootAfter(stage, OpeningSeconds, "tablet-reset");
}

// Leaves two game minutes in the day, so that midnight falls within the OpeningSeconds played
// next. Both the hour and the minute are set anew, as the clock has moved on by the second call.
void BringMidnight(GameManager& game) {
  game.Hour = 23;
  game.Minute = 58;
  game.KeepTime = 1;
}

void ShootDayEnds(Stage& stage) {
  GameManager& game = *GameManager::Instance;
  StockClerkClass& station = *Handle(game.ShopManagerList.at(Supermarket)->SaveObjectRoot->Find<StockClerkClass>());
  station.Spawn(station.StockClerkClasseList.front()->Title);
  station.Signed();
  ShootAfter(stage, OpeningSeconds, "tablet-staff");

  game.AddGold(8460, false);
  BringMidnight(game);
  ShootAfter(stage, OpeningSeconds, "tablet-settlement");
  // Takes all the gold there is, so the second midnight finds the store with none. Nothing that
  // needs money can follow.
  game.RemoveGold(game.Gold, false);
  BringMidnight(game);
  ShootAfter(stage, OpeningSeconds, "bankrupt");
}

const ViewGroup Tablet("tablet", [](const Album& album) {
  Stage stage(album);
  stage.Play(2);
  PadUI& pad = *PadUI::Instance;
  pad.OpenPad(PadUI::HomeScreen);
  // Two pictures of one opening, about 0.6 and 1.2 seconds in: first the splash, then the home
  // screen behind it.
  ShootAfter(stage, FrameSeconds, "tablet-splash");
  ShootAfter(stage, FrameSeconds, "tablet-home");
  ShootOrder(stage, pad);
  ShootApp(stage, pad, PadUI::Publicity, "tablet-publicity");
  ShootApp(stage, pad, PadUI::Customers, "tablet-customers");
  ShootContracts(stage, pad);
  ShootDayEnds(stage);
});

/// A toast and a notice over a full cart: both must leave its prices and the shop's name in sight.
void ShootMessagesOverCart(Stage& stage, PadUI& pad) {
  pad.OpenPad(PadUI::HomeScreen);
  stage.Play(OpeningSeconds);
  pad.OpenShopAPP(Supermarket);
  stage.Play(FrameSeconds);
  ShopFrame& app = *pad._ShopFrame;
  for (const int entry : {0, 0, 2, 5}) app.ShopFrameItems.at(entry)->OnClick();
  app.OpenShoppingCart();
  stage.Play(FrameSeconds);
  AndroidProcessData::ToastStringShow("兑换成功！奖励发放中...");
  MessageUI::AddMessage(Tolvo::MessageType::Warning, Localization::Get("Traffic.CustomerLost"), {}, false);
  ShootAfter(stage, 0.3f, "toast-over-cart");
}

/// Each in a store where the tablet has never been open.
const ViewGroup FirstOpenings("tablet-first", [](const Album& album) {
  {
    // The braces end this stage before the next is built, since only one may stand at a time.
    Stage stage(album);
    stage.Play(2);
    GameManager::Instance->ShopManagerList.at(ClothingShop)->Signed();
    ShootAfter(stage, OpeningSeconds, "tablet-lease-first");
  }
  Stage stage(album);
  stage.Play(2);
  ShootMessagesOverCart(stage, *PadUI::Instance);
});

}  // namespace

}  // namespace kelvaro
