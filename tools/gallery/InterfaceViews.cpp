// The heads-up display, the panels over it, and the kit's widgets side by side.
#include "engine/core/Scenes.h"
#include "engine/core/Time.h"
#include "engine/data/SaveStore.h"
#include "game/Scripts/Events/GameEvents.h"
#include "game/Scripts/Manager/OfflineGold.h"
#include "game/Scripts/Manager/UIManager.h"
#include "game/Scripts/UI/Main/Message/MessageUI.h"
#include "game/Scripts/UI/WorldHint/WorldHint.h"
#include "scenes/ui/Kit.h"
#include "tools/gallery/Gallery.h"

namespace kelvaro {
namespace {

using namespace Kit;

// Plays the store to chosen moments and shoots its interface in two groups. The first runs on one
// stage from loading to the widget sheet, so each picture shows what the steps before it left
// behind. The second repeats the busy display on a desktop stage. Steps still run when their
// picture is not wanted.
constexpr float StartUpSeconds = 2;

// Names match by their beginning, so asking for "hud" yields both "hud" and "hud-desktop".
void ShootBusyDisplay(Stage& stage, const std::string& name) {
  using enum Tolvo::MessageType;
  MessageUI::AddMessage(Warning, "商场太脏了，顾客正在减少！快去清理地上的垃圾，或者雇一名保洁员。", {}, false);
  MessageUI::AddMessage(Emphasis, "宣传活动开始了", {}, false);
  MessageUI::AddMessage(Normal, "你的快递已送达", {}, false);
  MessageUI::AddMessage(Gold, "奖励：500<sprite=0>", {}, false);
  EventRelay::Publish(OnAdvertisingTime{.Event_AdvertisingTime = 80}, nullptr);
  EventRelay::Publish(OnClientInfoEvent{{}, false, 12, 20, 64, 18, 30}, nullptr);
  // The point is in the main camera's own space, 3.5 ahead of it, so the hint lands in the picture
  // wherever the player stands.
  WorldHint::ShowHint(Camera::Main->GetNode().ToWorld({0.6f, 0.1f, 3.5f}), "36<sprite=0>");
  stage.Play(0.2f);
  // Set after the play: no frame runs between here and the picture, so no update can change the
  // buttons first.
  ContextButtons().ShowInteract(Sprite::Emoji("📦"), Sprite::Emoji("🔄"), Sprite::Emoji("🗑"), {}, {}, {});
  stage.Shoot(name);
}

void BuildWidgetSheet(Node& node) {
  const Element screen = Screen(node, "Widgets", ScreenOrder::Dialog);
  Backdrop(screen);
  const Element panel = Dialog(screen, {1600, 860}, Sprite::Emoji("🧰"), "控件一览");
  CloseButton(panel).At(Anchor::TopRight, Vec2(-24));

  const Element controls = Box(panel).AlongLeft(700, {60, 100, 0, 50}).Column(26, Vec2(0), Anchor::TopLeft);
  const Element buttons = Box(controls).Wide(110).Row(20);
  TextButton(buttons, Sprite::Emoji("🛒"), "购买");
  TextButton(buttons, Sprite::Emoji("🔒"), "签约", "Blue").Get<Button>().Interactable = false;
  TextButton(buttons, Sprite::Emoji("👋"), "取消", "Sand", 0, "SmallButton");
  const Element settings = Box(controls).Wide(90).Row(20);
  Switch(settings).Get<Toggle>().SetOn(true);
  Switch(settings);
  SliderBar(settings, 0, 1).Grow().Get<Slider>().SetValue(0.4f);
  TextField(controls, "请输入礼包码");
  Text(controls, "原价 1200<sprite=0>").Wide(50).Align(Anchor::Left).Get<Label>().Style =
      FontStyle::Italic | FontStyle::Strikethrough;
  Tag(controls, "半价", "Red");

  const Element list = ScrollList(Shape(panel, "Well").AlongRight(720, {0, 100, 50, 56})).Fill(6);
  const Element cells = list["Content"].Grid(3, 270, 16, {18, 14});
  for (const char* model : {"Burger", "Fries", "DrinkCup", "Guitar", "Violin", "Drum", "Bench", "DecorPalm"}) {
    const Element card = Pressable(Shape(cells, "Card"));
    Picture(card, Sprite::OfModel(model), 170).At(Anchor::Top, {0, 18});
    Text(card, "120<sprite=0>", "Body", "Price").Bold().AlongBottom(56, {.Bottom = 16});
  }
}

const ViewGroup Interface("interface", [](const Album& album) {
  Stage stage(album);
  stage.Shoot("loading");
  stage.Play(StartUpSeconds);
  ShootBusyDisplay(stage, "hud");
  stage.Play(6);

  // The stored time must be in place before Load: 2 * 3600 = 7200 seconds ago, an absence of two
  // hours.
  SaveStore::Save("OfflineTime", Time::UnixSeconds() - 2 * 3600);
  OfflineGold::instance->Load();
  stage.Shoot("offline");
  OfflineGold::instance->OnAd();
  stage.Play(1.2f);
  stage.Shoot("advertisement");
  stage.Play(3);

  // Comes last, as the sheet joins the live scene and nothing here takes it away again.
  BuildWidgetSheet(Scenes::Root());
  stage.Shoot("widgets");
});

// Needs its own stage, because the desktop setting is applied while a stage is being built.
const ViewGroup Desktop("desktop", [](const Album& album) {
  Stage stage(album, {.Desktop = true});
  stage.Play(StartUpSeconds);
  ShootBusyDisplay(stage, "hud-desktop");
});

}  // namespace
}  // namespace kelvaro
