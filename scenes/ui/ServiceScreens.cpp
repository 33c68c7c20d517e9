/*
 * Builds the toast, the login sheet, the rest sheet and the compliance panel, and wires them to
 * the components that run them. LocalToasts and LocalGameStore are added to the parent, outside
 * the screens they show and hide; FCM sits on its own screen. BuildLocalGameStore also builds the
 * leaderboard page and gives it to the store. The rest sheet and the compliance panel share the
 * layout of BlockingNotice.
 */
#include "scenes/ui/ServiceScreens.h"

#include "game/platform/CloudSaveBinding.h"
#include "scenes/ui/Kit.h"
#include "services/LocalToasts.h"

namespace kelvaro {
namespace {

using namespace Kit;

// With the lift of 6, the bubble keeps to the lowest 62 units of the screen.
constexpr float ToastHeight = 56;
constexpr float ToastLift = 6;

void BuildLoginSheet(Node& parent, LocalGameStore& store) {
  const Element screen = Screen(parent, "LoginSheet", ScreenOrder::Compliance).Hidden();
  Backdrop(screen);
  // From the top, the question ends at 164, the well spans 184 to 374 and the note 392 to 442. The
  // buttons begin at 660 - 56 - 120 = 484.
  const Element panel = Dialog(screen, {1000, 660}, Sprite::Emoji("🔑"), Localization::Get("Login.Title"), "Blue");
  Text(panel, Localization::Get("Login.Ask")).Bold().AlongTop(60, {60, 104, 60});
  const Element account = Shape(panel, "Well").AlongTop(190, {70, 184, 70}).Row(28, Vec2(0), Anchor::Center);
  Picture(Shape(account, "Knob").Size(Vec2(140)), Sprite::Emoji("🐰"), 96);
  Text(panel, Localization::Get("Login.Note"), "Small", "Muted").AlongTop(50, {60, 392, 60});
  const Element buttons = ButtonRow(panel);

  store.LoginSheet = screen;
  store.NameField = TextField(account, Localization::Get("Login.Name")).Size({600, Theme::Size("Button")});
  // The field takes its limit from the ledger, so the two cannot drift apart.
  store.NameField->CharacterLimit = StoreLedger::LongestName;
  store.DefaultPlayer = Localization::Get("Login.DefaultName");
  store.CancelButton =
      TextButton(buttons, Sprite::Emoji("👋"), Localization::Get("Confirm.No"), "Sand", 380).Shortcut(Key::Escape);
  store.ConfirmButton =
      TextButton(buttons, Sprite::Emoji("👍"), Localization::Get("Login.Confirm"), "Green", 380).Shortcut(Key::Enter);
}

/// A panel that says why the player cannot go on. `texts` is the start of its keys.
Element BlockingNotice(Element screen, const std::string& texts, const char* emoji) {
  Backdrop(screen);
  const Element panel = Dialog(screen, {1060, 660}, Sprite::Emoji("🛡"), Localization::Get(texts + ".Title"), "Teal");
  // The 220 left below holds the button row, whose top is at 56 + 120 = 176. The caller adds that
  // row to the returned panel.
  const Element well = Shape(panel, "Well").Fill({70, 110, 70, 220});
  Picture(well, Sprite::Emoji(emoji), 190).At(Anchor::Left, {44, 0});
  Text(well, Localization::Get(texts + ".Text")).Align(Anchor::Left).Fill({274, 20, 40, 20});
  return panel;
}

Element SwitchAccountButton(Element row) {
  return TextButton(row, Sprite::Emoji("👥"), Localization::Get("Compliance.Switch"), "Blue", 400);
}

}  // namespace

void BuildLocalToasts(Node& parent) {
  const Element screen = Screen(parent, "Toast", ScreenOrder::Toast).Untouchable().Hidden();
  // On the bottom edge: below the foot of a dialog, where the answer to its button is wanted, below the buttons of
  // the heads-up display, and below every page of the tablet, whose bezel is all that it covers there.
  const Element bubble = Shape(screen, "Toast").At(Anchor::Bottom, {0, ToastLift}, {0, ToastHeight});
  LocalToasts& toasts = parent.Add<LocalToasts>();
  // The whole screen is handed over, as it is the screen that starts hidden and not the pill
  // inside it.
  toasts.Bubble = screen;
  toasts.Message = Text(bubble.Row(0, {48, 0}).FitWidth(), "", "Body", "White").OneLine().FitWidth();
  // Tags in a message are shown as plain letters.
  toasts.Message->RichText = false;
}

LocalGameStore& BuildLocalGameStore(Node& parent, const ServiceSettings& settings) {
  LocalGameStore& store = parent.Add<LocalGameStore>();
  store.ComplianceAnswer = settings.Store.ComplianceAnswer;
  store.Page = BuildLeaderboardPage(parent, settings.Leaderboards);
  BuildLoginSheet(parent, store);

  const Element rest = Screen(parent, "RestSheet", ScreenOrder::Compliance).Hidden();
  store.RestSheet = rest;
  // From the inside out: the notice returns its panel, the panel gets a button row, and the row
  // gets the button.
  store.SwitchAccountButton = SwitchAccountButton(ButtonRow(BlockingNotice(rest, "Rest", "😴")));
  return store;
}

FCM& BuildCompliancePanel(Node& parent) {
  // Unlike the login and rest sheets, this screen is not hidden when it is built.
  const Element screen = Screen(parent, "FCM", ScreenOrder::Compliance);
  // Grouped gives the panel the canvas group that FCM takes below. The backdrop is outside that
  // group.
  const Element panel = BlockingNotice(screen, "Compliance", "🔒").Grouped();
  const Element buttons = ButtonRow(panel);

  FCM& block = screen->Add<FCM>();
  block.FarmCanvasGroup = panel;
  block.切换账号Button = SwitchAccountButton(buttons);
  block.退出游戏Button = TextButton(buttons, Sprite::Emoji("🚪"), Localization::Get("Compliance.Quit"), "Red", 400);
  // Linked last, once the panel's group and both buttons are in place.
  screen->Add<CloudSaveBinding>().Panel = block;
  return block;
}

}  // namespace kelvaro
