/*
 * Checks the store's interface by what a player could touch and see. The tests open the store from
 * a JSON save, act through taps or direct calls, let time play, then read label texts or screen
 * rectangles. ExpectThePageInSight holds the rectangles from Messages against those from InSight,
 * so messages must be posted shortly before it runs.
 */
#include <fmt/format.h>

#include "game/Scripts/Manager/OfflineGold.h"
#include "game/Scripts/Manager/UIManager.h"
#include "game/Scripts/UI/Main/Message/MessageUI.h"
#include "game/Scripts/UI/Main/Message/MessageUI_Item.h"
#include "game/Scripts/UI/Pad/PadUI.h"
#include "game/Scripts/UI/Pad/ShopFrame/ShopFrame.h"
#include "game/platform/AndroidProcessData.h"
#include "scenes/ui/Element.h"
#include "services/LocalAdvertisements.h"
#include "services/LocalToasts.h"
#include "tests/support/store/StoreTest.h"

namespace kelvaro {
namespace {

class StoreInterfaceTest : public StoreTest {
 protected:
  static Element Hud() { return *UIManager::Instance->MainCanvas; }

  void Tap(Handle<Button> button) {
    // The touch goes to the button's middle on the screen instead of calling OnClick, and frames
    // run between down and up.
    const Vec2 place = button->Area().ScreenRect().Center();
    Input::TouchDown(0, place);
    Play(0.1f);
    Input::TouchUp(0, place);
    Play(0.1f);
  }

  /// Where a toast or a notice shows now.
  static std::vector<std::pair<std::string, Rect>> Messages() {
    std::vector<std::pair<std::string, Rect>> shown;
    // The toast is measured by its label's parent, not by the text alone; notices that are
    // inactive are skipped.
    const Handle<Label> toast = World::Root().Find<LocalToasts>()->Message;
    shown.emplace_back(toast->Text, toast->GetNode().Parent()->Get<RectTransform>()->ScreenRect());
    for (const auto& line : MessageUI::Instance->Items) {
      if (line->GetNode().ActiveInHierarchy()) shown.emplace_back("notice", line->SelfRectTransform->ScreenRect());
    }
    return shown;
  }

  /// Of a widget's rectangle, what its lists do not clip away.
  static Rect InSight(const Node& widget) {
    Rect area = widget.Get<RectTransform>()->ScreenRect();
    // Each scrolling list above the widget cuts the rectangle further, so a row scrolled wholly
    // out of its list ends up empty, and ExpectThePageInSight lets it pass.
    for (const Node* above = widget.Parent(); above; above = above->Parent()) {
      if (above->Get<ScrollView>()) area = area.Within(above->Get<RectTransform>()->ScreenRect());
    }
    return area;
  }

  /// No toast or notice may hide a button or a text of the tablet's page: a price, a title, a shop's name.
  static void ExpectThePageInSight(const std::string& page) {
    for (const Vec2i screen : {Vec2i(1280, 720), Vec2i(2400, 1080), Vec2i(1024, 768)}) {
      Input::SetScreenSize(screen);
      // Gathered anew for each size, since the rectangles change with the screen.
      std::vector<std::pair<std::string, Rect>> wanted;
      for (const Label* label : PadUI::Instance->GetNode().FindAll<Label>()) {
        if (!label->Text.empty()) wanted.emplace_back(label->Text, InSight(label->GetNode()));
      }
      for (const Button* button : PadUI::Instance->GetNode().FindAll<Button>()) {
        wanted.emplace_back(button->GetNode().Name, InSight(button->GetNode()));
      }
      for (const auto& [message, over] : Messages()) {
        // An empty rectangle overlaps nothing, so the check below would pass without proving
        // anything. A failure here leaves only this helper; the calling test goes on.
        ASSERT_FALSE(over.IsEmpty()) << message;
        for (const auto& [name, area] : wanted) {
          EXPECT_TRUE(area.IsEmpty() || over.Within(area).IsEmpty())
              << message << " covers " << name << " on " << page << " at " << screen.x << "x" << screen.y;
        }
      }
    }
  }

  // 7300 s is two hours and 100 s, so the absence lies just past the two-hour mark.
  void OpenAfterTwoHours() { OpenStore(fmt::format(R"({{"Gold":100,"OfflineTime":{:.0f}}})", WallClock - 7300)); }
};

TEST_F(StoreInterfaceTest, TheOfflineOfferCoversTheDisplayAndPaysDoubleOnlyForAWholeAdvertisement) {
  OpenAfterTwoHours();
  const Handle<Button> watch = OfflineGold::instance->GetAdButton;
  EXPECT_FALSE(Hud()["AdGoldButton"].Get<Button>().IsReachable());

  Tap(watch);
  // Closing the advertisement early must leave the gold at 100 and the offer open for another try.
  Tap(World::Root().Find<LocalAdvertisements>()->CloseButton);
  Play(4);
  EXPECT_EQ(Hud()["Gold"].Get<Label>().Text, "100");

  // Left to run, the advertisement pays 1000, taking 100 to 1100. The button that the offer
  // covered can then be tapped and adds 500, giving 1600.
  Tap(watch);
  Play(4);
  EXPECT_EQ(Hud()["Gold"].Get<Label>().Text, "1100");

  Tap(Hud()["AdGoldButton"]);
  Play(4);
  EXPECT_EQ(Hud()["Gold"].Get<Label>().Text, "1600");
}

TEST_F(StoreInterfaceTest, EveryButtonCanBeReachedAndEveryTextFitsOnAnyScreen) {
  // The largest signed 32-bit number and a run of 200 wide letters strain the labels' widths.
  OpenStore(R"({"Gold":2147483647})");
  MessageUI::AddMessage(Tolvo::MessageType::Warning, std::string(200, 'W'), {}, false);
  const Sprite picture = Sprite::Emoji("📦");
  ContextButtons().ShowInteract(picture, picture, picture, {}, {}, {});

  for (const Vec2i screen : {Vec2i(1280, 720), Vec2i(2400, 1080), Vec2i(1024, 768)}) {
    Input::SetScreenSize(screen);
    for (const Button* button : Hud()->FindAll<Button>()) EXPECT_TRUE(button->IsReachable()) << button->GetNode().Name;
    for (const Label* label : Label::Overflowing()) ADD_FAILURE() << label->Text;
  }
}

TEST_F(StoreInterfaceTest, ToastsAndNoticesLeaveTheTabletsPagesInSightAndTheNoticesComeBackAfter) {
  OpenStore();
  const Rect atRest = [] {
    MessageUI::AddMessage(Tolvo::MessageType::Normal, "你的快递已送达", {}, false);
    Play(0.3f);
    return MessageUI::Instance->Items.front()->SelfRectTransform->ScreenRect();
  }();
  const auto postBoth = [] {
    AndroidProcessData::ToastStringShow("兑换成功！奖励发放中...");
    MessageUI::AddMessage(Tolvo::MessageType::Warning, Localization::Get("Traffic.CustomerLost"), {}, false);
    MessageUI::AddMessage(Tolvo::MessageType::Gold, "奖励：500<sprite=0>", {}, false);
    Play(0.4f);
  };

  PadUI& pad = *PadUI::Instance;
  pad.OpenPad(PadUI::HomeScreen);
  Play(2);
  postBoth();
  ExpectThePageInSight("the home screen");

  ShopFrame& app = *pad._ShopFrame;
  pad.OpenShopAPP(1);
  Play(1);
  postBoth();
  ExpectThePageInSight("the supermarket's goods");
  // Entry 0 is clicked twice, so the clicks cover three different goods with one repeated.
  for (const int entry : {0, 0, 2, 5}) app.ShopFrameItems.at(entry)->OnClick();
  app.OpenShoppingCart();
  Play(1);
  postBoth();
  ExpectThePageInSight("the cart");

  pad.ClosePad();
  Play(6);
  MessageUI::AddMessage(Tolvo::MessageType::Normal, "你的快递已送达", {}, false);
  Play(0.3f);
  // ExpectThePageInSight leaves the screen at 1024x768, so the size is set before comparing. The
  // notice repeats the text measured for atRest.
  Input::SetScreenSize({1280, 720});
  EXPECT_EQ(MessageUI::Instance->Items.front()->SelfRectTransform->ScreenRect().Min, atRest.Min);
}

}  // namespace
}  // namespace kelvaro
