#include <fmt/format.h>

#include "game/Scripts/Manager/OfflineGold.h"
#include "game/Scripts/Manager/UIManager.h"
#include "game/Scripts/UI/Main/Message/MessageUI.h"
#include "scenes/ui/Element.h"
#include "services/LocalAdvertisements.h"
#include "tests/support/store/StoreTest.h"

namespace kelvaro {
namespace {

class StoreInterfaceTest : public StoreTest {
 protected:
  static Element Hud() { return *UIManager::Instance->MainCanvas; }

  void Tap(Handle<Button> button) {
    const Vec2 place = button->Area().ScreenRect().Center();
    Input::TouchDown(0, place);
    Play(0.1f);
    Input::TouchUp(0, place);
    Play(0.1f);
  }

  void OpenAfterTwoHours() { OpenStore(fmt::format(R"({{"Gold":100,"OfflineTime":{:.0f}}})", WallClock - 7300)); }
};

TEST_F(StoreInterfaceTest, TheOfflineOfferCoversTheDisplayAndPaysDoubleOnlyForAWholeAdvertisement) {
  OpenAfterTwoHours();
  const Handle<Button> watch = OfflineGold::instance->GetAdButton;
  EXPECT_FALSE(Hud()["AdGoldButton"].Get<Button>().IsReachable());

  Tap(watch);
  Tap(World::Root().Find<LocalAdvertisements>()->CloseButton);
  Play(4);
  EXPECT_EQ(Hud()["Gold"].Get<Label>().Text, "100");

  Tap(watch);
  Play(4);
  EXPECT_EQ(Hud()["Gold"].Get<Label>().Text, "1100");

  Tap(Hud()["AdGoldButton"]);
  Play(4);
  EXPECT_EQ(Hud()["Gold"].Get<Label>().Text, "1600");
}

TEST_F(StoreInterfaceTest, EveryButtonCanBeReachedAndEveryTextFitsOnAnyScreen) {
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

}  // namespace
}  // namespace kelvaro
