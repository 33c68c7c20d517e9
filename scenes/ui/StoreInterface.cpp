/*
 * Builds the store's fixed interface under one node and connects it to a single UIManager. The
 * manager is added first, because the touch controls and the loading cover store their nodes in
 * its fields while they are being built. The notices, the offline panel and the confirm dialog
 * need only the root. Two buttons of the heads-up display get their click handlers last, so the
 * display must exist by then.
 */
#include "scenes/ui/StoreInterface.h"

#include "engine/data/Localization.h"
#include "engine/ui/text/Fonts.h"
#include "game/Scripts/Manager/OfflineGold.h"
#include "game/Scripts/Manager/UIManager.h"
#include "scenes/ui/HeadsUpDisplay.h"
#include "scenes/ui/Kit.h"
#include "scenes/ui/Notices.h"

namespace kelvaro {

namespace {

using namespace Kit;

/// The share of the screen's width, from the left, in which a thumb walks. Elsewhere it looks round.
constexpr float WalkingShare = 0.42f;

void BuildTouchControls(Node& root, UIManager& manager) {
  const Element screen = Screen(root, "InputCanvas", ScreenOrder::TouchControls).Hidden();
  manager.InputCanvas = screen;
  // On a desktop the controls are built all the same, so the manager's fields are filled there
  // too. They are only made transparent and untouchable.
  if (Input::IsDesktop()) screen.Untouchable().Get<CanvasGroup>().Alpha = 0;
  manager._TouchPad = Box(screen, "TouchPad")->Add<TouchPad>();

  const Element zone = Box(screen, "Joystick");
  zone.Get<RectTransform>().AnchorMax.x = WalkingShare;
  FloatingJoystick& joystick = zone->Add<FloatingJoystick>();
  const Element base = Shape(zone, "Stick").At(Anchor::BottomLeft, {130, 90}, Vec2(270));
  joystick.Base = base;
  // The knob is a child of the base, so it moves along when the base is placed elsewhere.
  joystick.Knob = Shape(base, "Knob").Size(Vec2(124));
  manager._FloatingJoystick = joystick;
}

void BuildLoadingCover(Node& root, UIManager& manager) {
  const Element screen = Screen(root, "GamePlayCanvas", ScreenOrder::Cover).Grouped();
  Shape(screen, "Backdrop");
  const Element plate = Shape(screen, "Knob").At(Anchor::Center, {0, 110}, Vec2(340));
  manager.GamePlayCanvas = screen;
  manager.GamePlayCanvasGroup = screen;
  manager.GamePlayIconImage = Picture(plate, {}, 200);
  for (const char* emoji : {"🛒", "🍔", "🧸", "🍰", "👗", "🎸", "💎", "🎮"}) {
    manager.GamePlayIconSprites.push_back(Sprite::Emoji(emoji));
  }
  EmbossedText(screen, Localization::Get("Cover.Loading"), "Title", "Blue").At(Anchor::Center, {0, -150}, {1200, 90});
  Text(screen, Localization::Get("Cover.Tip"), "Body", "Muted").AlongBottom(60, {.Bottom = 90});
}

void BuildOfflinePanel(Node& root) {
  const Element screen = Screen(root, "OfflinePanel", ScreenOrder::Panel).Hidden();
  Backdrop(screen);
  const Element panel = Dialog(screen, {980, 620}, Sprite::Emoji("🌙"), Localization::Get("Offline.Title"), "Purple");
  Text(panel, Localization::Get("Offline.Welcome")).AlongTop(60, {50, 100, 50});
  const Element amount = Shape(panel, "Well").AlongTop(220, {70, 180, 70}).Row(28, Vec2(0), Anchor::Center);
  Picture(amount, Sprite::Emoji("💰"), 160);
  const Element buttons = ButtonRow(panel);

  // The component gets a node of its own beside the panel, not inside it. The panel starts hidden,
  // and a component within it would be switched off along with it.
  OfflineGold& offer = root.AddChild("OfflineGold").Add<OfflineGold>();
  offer.UI = screen;
  offer.GoldText = Text(amount, "", "Display", "Price").Bold().FitWidth();
  offer.GetGoldButton = TextButton(buttons, Theme::InlineSprite(0), Localization::Get("Offline.Take"), "Green", 400);
  offer.GetAdButton = TextButton(buttons, Sprite::Emoji("🎬"), Localization::Get("Offline.Double"), "Orange", 400);
}

}  // namespace

void RegisterInterfaceTemplates() {
  // Both are read on first use. Asking now stops the start on a bad theme or a missing font.
  World::Use<Theme>();
  World::Use<Fonts>();
  RegisterNoticeTemplates();
}

void BuildStoreInterface(Node& scene, const SettingsContent& settings) {
  Node& root = scene.AddChild("Interface");
  UIManager& manager = root.Add<UIManager>();
  BuildTouchControls(root, manager);
  manager._MainUI_Function = BuildHeadsUpDisplay(root);
  manager.MainCanvas = manager._MainUI_Function->GetNode();
  BuildNotices(root);
  BuildOfflinePanel(root);
  BuildLoadingCover(root, manager);
  BuildConfirmDialog(root);

  // Children are looked up by name, so the names below must match those that BuildHeadsUpDisplay
  // gives.
  const Element hud(*manager.MainCanvas);
  // BuildSettings runs here, while the handler is put together, not on the click. The click only
  // calls OpenUI on the panel that already exists.
  hud["SettingsButton"].OnClick({&BuildSettings(root, settings), &SetUI::OpenUI});
  hud["LeaderboardButton"].OnClick({&manager, &UIManager::OpenTop});
}

}  // namespace kelvaro
