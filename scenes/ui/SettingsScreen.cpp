/*
 * Builds the settings window, the gift code box inside it and the separate confirmation dialog.
 * Each of the two windows has an outer node that carries the behaviour, SetUI or ConfirmUI, and a
 * hidden canvas below it that holds the visible parts. SettingsContent::Read takes the look speeds
 * and the licence address from JSON, and BuildSettings passes them on to the slider and the link.
 * The builders only fill in the fields of the behaviours.
 */
#include "scenes/ui/SettingsScreen.h"

#include "engine/audio/AudioMixer.h"
#include "game/Scripts/UI/ConfirmUI.h"
#include "game/Scripts/UI/SetUI/OpenURL.h"
#include "game/input/CameraMouseInput.h"
#include "scenes/ui/Kit.h"

namespace kelvaro {
namespace {

using namespace Kit;

// Measured from the right end of a row and shared by its controls, so that they line up.
const Vec2 AtRowEnd{36, 4};

Element SettingRow(Element list, const char* emoji, std::string_view nameKey) {
  const Element row = Shape(list, "Card").Wide(116);
  Picture(row, Sprite::Emoji(emoji), 68).At(Anchor::Left, {28, 4});
  Text(row, Localization::Get(nameKey)).Bold().Align(Anchor::Left).At(Anchor::Left, {120, 4}, {300, 60});
  return row;
}

void BuildRows(Element panel, SetUI& settings, const SettingsContent& content) {
  // The height fits four rows exactly: 4 x 116 + 3 x 14 + 2 x 20 = 546. A fifth would need 130
  // more.
  const Element list = Shape(panel, "Well").AlongTop(546, {56, 100, 56}).Column(14, {20, 20});
  settings.日期Text = Text(SettingRow(list, "🌞", "Settings.Date"), "", "Heading", "Price")
                          .Bold()
                          .Align(Anchor::Right)
                          .At(Anchor::Right, AtRowEnd, {520, 70});
  // The slider ends 36 + 34 = 70 from the card's edge, further in than the switches.
  settings.CameraDb = SliderBar(SettingRow(list, "👀", "Settings.Look"), content.SlowestLook, content.FastestLook)
                          .At(Anchor::Right, AtRowEnd + Vec2(34, 0), {560, Theme::Size("SmallButton")});
  settings.背景音乐Toggle = Switch(SettingRow(list, "🎵", "Settings.Music")).At(Anchor::Right, AtRowEnd);
  settings.游戏音效Toggle = Switch(SettingRow(list, "🔔", "Settings.Sound")).At(Anchor::Right, AtRowEnd);
}

void BuildLicenceLink(Element panel, const std::string& address) {
  // The link reaches up to 26 + 64 = 90, just where the row of buttons begins.
  const Element link = Pressable(Box(panel, "FontLicence")).At(Anchor::Bottom, {0, 26}, {520, 64});
  link.Row(10, Vec2(0), Anchor::Center)->Add<OpenURL>().URL = address;
  Picture(link, Sprite::Emoji("🔗"), 34);
  Text(link, Localization::Get("Settings.FontLicence"), "Caption", "Muted").FitWidth();
}

void BuildGiftCodeBox(Element screen, SetUI& settings) {
  // Being a child of the settings screen, the box disappears with it.
  const Element box = Backdrop(screen);
  const Element panel = Dialog(box, {920, 540}, Sprite::Emoji("🎁"), Localization::Get("GiftCode.Title"), "Pink");
  Text(panel, Localization::Get("GiftCode.Ask")).AlongTop(60, {50, 104, 50});
  // The backdrop and not the panel, so that switching the box takes the dimming and the dialog
  // together.
  settings.CDKTransform = box;
  settings.CDKInputField =
      TextField(panel, Localization::Get("GiftCode.Placeholder")).AlongTop(Theme::Size("Button"), {80, 196, 80});
  // Submitting the field calls GetCDK directly. The handler keeps a plain pointer to the settings,
  // which is sound because the field lives below the node that owns them.
  settings.CDKInputField->OnSubmit.Add(&settings, &SetUI::GetCDK);
  settings.CDKGetButton =
      TextButton(ButtonRow(panel), Sprite::Emoji("🎉"), Localization::Get("GiftCode.Get"), "Green", 400);
  settings.CDKCloseButton = CloseButton(panel).At(Anchor::TopRight, Vec2(-24));
}

}  // namespace

SettingsContent SettingsContent::Read(const Json& json) {
  // The two ranges meet at UsualLook, so the slider's minimum cannot pass its maximum and the
  // usual speed stays within reach.
  const float slowest = json["SlowestLook"].Between(CameraMouseInput::SlowestLook, CameraMouseInput::UsualLook);
  const float fastest = json["FastestLook"].Between(CameraMouseInput::UsualLook, CameraMouseInput::FastestLook);
  // Filled by position: swapping the two speeds would still compile and would turn the slider's
  // range round.
  return {slowest, fastest, json["FontLicence"].As<std::string>()};
}

SetUI& BuildSettings(Node& parent, const SettingsContent& content) {
  Node& node = parent.AddChild("SetUI");
  const Element screen = Screen(node, "BG", ScreenOrder::Panel).Hidden();
  Backdrop(screen);
  const Element panel = Dialog(screen, {1240, 880}, Sprite::Emoji("⚙"), Localization::Get("Hud.Settings"));
  // The row's top is at 90 + 120 = 210 from the foot, or 670 from the top, 24 below the end of the
  // well at 646. Three buttons of 356 and two gaps of 30 take 1128 of the panel's 1240.
  const Element buttons = Box(panel).AlongBottom(120, {.Bottom = 90}).Row(30, Vec2(0), Anchor::Center);

  SetUI& settings = node.Add<SetUI>();
  settings.BG = screen;
  settings.Frame = panel;
  settings._AudioMixer = &AudioMixer::Get();
  // The date's parts are given as keys and not as finished text, unlike the captions, which are
  // looked up once while building.
  settings.YearLocalized = {"Settings.Year"};
  settings.MonthLocalized = {"Settings.Month"};
  settings.DayLocalized = {"Settings.Day"};
  settings.CloseButton = CloseButton(panel).At(Anchor::TopRight, Vec2(-24));
  settings.CDKButton = TextButton(buttons, Sprite::Emoji("🎁"), Localization::Get("GiftCode.Title"), "Pink", 356);
  settings.LogoutButton = TextButton(buttons, Sprite::Emoji("🚪"), Localization::Get("Settings.Logout"), "Blue", 356);
  settings.RestartButton = TextButton(buttons, Sprite::Emoji("🌱"), Localization::Get("Settings.Restart"), "Red", 356);
  BuildRows(panel, settings, content);
  BuildLicenceLink(panel, content.FontLicence);
  // Built after the panel, so that it lies over it.
  BuildGiftCodeBox(screen, settings);
  return settings;
}

void BuildConfirmDialog(Node& parent) {
  Node& node = parent.AddChild("ConfirmUI");
  // The Dialog order puts the question in front of the settings, which use Panel.
  const Element screen = Screen(node, "Background", ScreenOrder::Dialog).Hidden();
  Backdrop(screen);
  const Element panel =
      Dialog(screen, {1000, 480}, Sprite::Emoji("🤔"), Localization::Get("Confirm.Title")).Grouped();
  const Element buttons = ButtonRow(panel);

  ConfirmUI& dialog = node.Add<ConfirmUI>();
  dialog.Background = screen;
  dialog._CanvasGroup = panel;
  // The 200 kept free below clears the button row, whose top is at 176.
  dialog.InfoText = Text(panel, "", "Heading").Bold().Fill({60, 90, 60, 200});
  // Escape declines. The other button has no key, so agreeing takes a deliberate press.
  dialog.NoButton =
      TextButton(buttons, Sprite::Emoji("👋"), Localization::Get("Confirm.No"), "Sand", 380).Shortcut(Key::Escape);
  dialog.YesButton = TextButton(buttons, Sprite::Emoji("👍"), Localization::Get("Confirm.Yes"), "Green", 380);
}

}  // namespace kelvaro
