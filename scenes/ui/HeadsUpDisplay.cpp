/*
 * Puts together one canvas of plates, meters and buttons, and gives each figure to the component
 * that will change it. BuildHeadsUpDisplay adds MainUI_Function to the canvas first and passes it
 * by reference to the two button builders, which fill in its fields. The gold, clock, people and
 * campaign builders add components of their own instead and return nothing. Those components sit
 * on a plate, on the canvas or on the canvas's parent.
 */
#include "scenes/ui/HeadsUpDisplay.h"

#include <fmt/format.h>

#include "engine/data/Localization.h"
#include "game/Scripts/Events/OnAdvertisingTimeFarme.h"
#include "game/Scripts/Events/OnClientInfoEvent_Frame.h"
#include "game/Scripts/Events/TextSubscribers.h"
#include "game/Scripts/UI/Main/ADGoldButton.h"
#include "scenes/ui/Kit.h"

namespace kelvaro {

namespace {

using namespace Kit;

// The people panel and the campaign plate are placed 14 below a plate of this height, so both move
// when it changes.
constexpr float PlateHeight = 90;
constexpr float PanelWidth = 400;
// Shared by the two people meters and the threshold slider. With different ranges the mark would
// not stand where the dirt bar ends at the same value.
constexpr float MeterRange = 100;
constexpr float CampaignSeconds = 120;

/// A plate with a picture and one figure, which is returned.
Element Readout(Element plate, Sprite icon, std::string text) {
  // The picture ends at 16 + 66 = 82 and the text begins at 88.
  Picture(plate, std::move(icon), 66).At(Anchor::Left, {16, 3});
  return Text(plate, std::move(text), "Heading").Bold().OneLine().Fill({88, 0, 26, 8});
}

void BuildGold(Element hud) {
  const float margin = Theme::Size("Margin");
  const Element plate = Shape(hud, "Plate").Named("Gold").At(Anchor::TopLeft, Vec2(margin), {PanelWidth, PlateHeight});
  plate.Untouchable()->Add<OnGoldChangeSubscriber_Text>()._text = Readout(plate, Theme::InlineSprite(0), "0");

  const Element button = TextButton(hud, Sprite::Emoji("🎬"), "", "Green", 250, "SmallButton").Named("AdGoldButton");
  button.At(Anchor::TopLeft, {margin + PanelWidth + Theme::Size("Gap"), margin + 3});
  // The component is added here and its own AddGold makes the caption, so the two agree: an amount
  // of 500 reads +500, followed by sprite 0.
  button.Get<Label>().Text = fmt::format("+{}<sprite=0>", button->Add<ADGoldButton>().AddGold);
}

void BuildClock(Element hud) {
  const Element plate =
      Shape(hud, "Plate").Named("Clock").At(Anchor::Top, {0, Theme::Size("Margin")}, {260, PlateHeight});
  // It listens while the tablet hides the display, or the clock would be behind when that comes back.
  hud->Parent()->Add<OnTimeChangeSubscriber_Text>()._text = Readout(plate.Untouchable(), Sprite::Emoji("⏰"), "00:00");
}

Element NamedMeter(Element panel, float top, std::string_view nameKey, std::string_view colour, float range) {
  // In the people panel the row is 400 - 26 - 28 = 346 wide. The name takes the first 84 and the
  // meter the 258 from 88 on.
  const Element row = Box(panel).AlongTop(40, {26, top, 28});
  Text(row, Localization::Get(nameKey), "Caption", "Muted").Bold().Align(Anchor::Left).AlongLeft(84);
  const Element meter = Meter(row, colour).Fill({88, 8, 0, 8});
  meter.Get<Slider>().MaxValue = range;
  return meter;
}

/// A second slider over the dirt meter, of which only a mark shows.
Element ThresholdMark(Element meter) {
  // The box fills the meter, so its slider is as long as the dirt bar and a value of 60 puts the
  // knob where the bar ends at 60. No Fill is set, which leaves the bar beneath in view.
  const Element overlay = Box(meter, "Threshold");
  Slider& slider = overlay->Add<Slider>();
  slider.Interactable = false;
  slider.MaxValue = MeterRange;
  slider.Knob = Shape(overlay, "Pill", "Loss").Size({8, 38});
  return overlay;
}

void BuildPeoplePanel(Element hud) {
  const float margin = Theme::Size("Margin");
  const Element panel = Shape(hud, "Plate").Named("People").Untouchable();
  panel.At(Anchor::TopLeft, {margin, margin + PlateHeight + 14}, {PanelWidth, 186});
  Picture(panel, Sprite::Emoji("🐰"), 56).At(Anchor::TopLeft, {24, 14});
  Text(panel, Localization::Get("Hud.People"), "Small")
      .Bold()
      .Align(Anchor::Left)
      .At(Anchor::TopLeft, {114, 16}, {120, 56});
  const Element count = Text(panel, "0", "Heading").Bold().OneLine().At(Anchor::TopRight, {24, 14}, {100, 56});

  OnClientInfoEvent_Frame& frame = panel->Add<OnClientInfoEvent_Frame>();
  frame.PeopleQuantityText = count;
  frame.PeopleQuantityAnimator = count->Add<Animator>("Counter");
  frame.PositiveSlider = NamedMeter(panel, 78, "Hud.Mood", "Pink", MeterRange);
  const Element dirt = NamedMeter(panel, 120, "Hud.Dirt", "Muted", MeterRange);
  frame.NegativeSlider = dirt;
  frame.ThresholdSlider = ThresholdMark(dirt);
}

void BuildCampaign(Element hud) {
  const Element plate = Shape(hud, "Plate").Named("Campaign").Untouchable().Hidden();
  plate.At(Anchor::Top, {0, Theme::Size("Margin") + PlateHeight + 14}, {440, 78});
  Picture(plate, Sprite::Emoji("📣"), 52).At(Anchor::Left, {20, 3});
  // On the canvas and not on the plate, which starts hidden: as with the clock, a listener must
  // not be hidden with what it shows.
  OnAdvertisingTimeFarme& frame = hud->Add<OnAdvertisingTimeFarme>();
  frame._SliderFarme = plate;
  // The extra box moves the row clear of the picture, which ends at 20 + 52 = 72, while the row
  // begins at 56 + 26 = 82.
  frame._Slider = NamedMeter(Box(plate).Fill({.Left = 56}), 16, "Hud.Campaign", "Orange", CampaignSeconds);
}

// One name serves twice: "Tablet" makes the node "TabletButton" and the text key "Hud.Tablet".
Element MenuButton(Element row, const std::string& name, const char* emoji, std::string_view colour) {
  const Element button = IconButton(row, Sprite::Emoji(emoji), colour).Named(name + "Button");
  Text(button, Localization::Get("Hud." + name), "Small").Outlined().OneLine().AlongBottom(40, {.Bottom = -28});
  return button;
}

void BuildMenuButtons(Element hud, MainUI_Function& buttons) {
  const float margin = Theme::Size("Margin");
  const Element row = Box(hud).AlongTop(140, {0, margin, margin + 8}).Row(margin, Vec2(0), Anchor::TopRight);
  MenuButton(row, "Leaderboard", "🏆", "Cream");
  MenuButton(row, "Settings", "⚙", "Cream").Shortcut(Key::Escape);
  // Only this button goes into MainUI_Function; the other two leave here with nothing but their
  // node names.
  buttons.PadButton = MenuButton(row, "Tablet", "📱", "Gold").Shortcut(Key::Tab);
}

/// In an arc under the right thumb.
void BuildContextButtons(Element hud, MainUI_Function& buttons) {
  // Each button starts hidden and with an empty picture, so its image is handed over beside it to
  // be filled in later.
  const auto add = [&](int number, Key key, std::string_view size, Vec2 inset) {
    const Element button = IconButton(hud, {}, "Cream", size).Named(fmt::format("InteractButton_{}", number));
    return button.At(Anchor::BottomRight, inset).Shortcut(key).Hidden();
  };
  const Element first = add(1, Key::E, "MainActionButton", {110, 100});
  const Element second = add(2, Key::R, "ActionButton", {390, 70});
  const Element third = add(3, Key::Q, "ActionButton", {90, 385});
  // The main action answers to E and to the left mouse button alike.
  first.Get<Button>().OtherShortcut = Key::MouseLeft;
  buttons.InteractButton_1 = first;
  buttons.InteractImage_1 = first["Icon"];
  buttons.InteractButton_2 = second;
  buttons.InteractImage_2 = second["Icon"];
  buttons.InteractButton_3 = third;
  buttons.InteractImage_3 = third["Icon"];
}

}  // namespace

// The parent gets more than a child: BuildClock adds its time subscriber there, so a second call
// on the same parent would add a second subscriber.
MainUI_Function& BuildHeadsUpDisplay(Node& parent) {
  const Element hud = Screen(parent, "MainCanvas", ScreenOrder::HeadsUp);
  MainUI_Function& buttons = hud->Add<MainUI_Function>();
  Shape(hud, "Crosshair").Size(Vec2(16)).Untouchable();
  BuildGold(hud);
  BuildClock(hud);
  BuildPeoplePanel(hud);
  BuildCampaign(hud);
  BuildMenuButtons(hud, buttons);
  BuildContextButtons(hud, buttons);
  if (Input::IsDesktop()) {
    Text(hud, Localization::Get("Hud.Keys"), "Caption")
        .Outlined()
        .Align(Anchor::Left)
        .AlongBottom(40, {Theme::Size("Margin"), 0, 0, 20});
  }
  return buttons;
}

}  // namespace kelvaro
