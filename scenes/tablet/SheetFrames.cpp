// The frames that are a sheet of figures beside a picture, and the bankruptcy screen.
#include "game/Scripts/TolvoCore.h"
#include "game/Scripts/UI/Pad/BankruptUI.h"
#include "game/Scripts/UI/Pad/DailySettlementFrame.h"
#include "game/Scripts/UI/Pad/PadUI_MaintainShopFrame.h"
#include "game/Scripts/UI/Pad/PadUI_SignedShopFrame.h"
#include "game/Scripts/UI/Pad/ResetPackageFrame.h"
#include "scenes/tablet/Frames.h"
#include "scenes/tablet/TabletKit.h"

namespace kelvaro {

namespace {

using namespace Kit;

constexpr float PosterWidth = 520;
// The strip of buttons is 112 high, so a room of 132 keeps the poster and the ledger 20 above it.
constexpr float ButtonRoom = 132;
constexpr float LineHeight = 104;

struct Sheet {
  /// A column that holds a ["Picture"] and a ["Caption"].
  Element Poster;
  Element Ledger;
  Element Buttons;
};

// Reads `frame.Content`, which `DressFrame` sets, so the frame has to come from `AddFrame` first.
// The poster takes 520 from the left and the ledger starts at 536, which leaves a gap of 16.
Sheet AddSheet(PadScreen& frame, const char* emoji) {
  const Element body = *frame.Content;
  const Element poster = Shape(body, "Well").AlongLeft(PosterWidth, {.Bottom = ButtonRoom});
  poster.Column(14, {20, 0}, Anchor::Center);
  // Builders look these two up by name later, and a lookup that finds no such name throws.
  Picture(Shape(poster, "Knob").Size(Vec2(310)), Sprite::Emoji(emoji), 200).Named("Picture");
  Text(poster, "", "Title").Named("Caption").Bold().OneLine().Wide(80);

  const Element ledger = Shape(body, "Card").Fill({.Left = PosterWidth + 16, .Bottom = ButtonRoom});
  return {poster, ledger.Column(6, {56, 0}, Anchor::Center),
          Box(body, "Buttons").AlongBottom(112).Row(32, Vec2(0), Anchor::Center)};
}

// Three of these at 460, with two gaps of 32, take 1444 of the 1520 that a frame's body is wide.
Element SheetButton(const Sheet& sheet, const char* emoji, const std::string& text, std::string_view colour) {
  return TextButton(sheet.Buttons, Sprite::Emoji(emoji), TabletText(text), colour, 460);
}

Element BuildStamp(Element parent, const std::string& text) {
  // The ledger is a column, so without `Loose` the stamp would take a row of its own and push the
  // figures apart.
  const Element stamp = Shape(parent, "Stamp").Loose().At(Anchor::Center, {-30, 110}, {380, 170}).Hidden();
  stamp->SetLocalRotation(Euler({0, 0, 12}));
  Text(stamp, TabletText(text), "Display", "Loss").Bold().OneLine();
  return stamp;
}

/// What both contract pages have. `cost` is the figure that the advertisement cuts.
void FinishContract(SigningFrame& frame, const Sheet& sheet, Element cost) {
  // `AddFrame` names the node after its style, and that name also begins four text keys: for
  // "Lease" the total's caption is "Tablet.LeaseTotal". A contract frame that is renamed needs its
  // texts renamed too.
  const std::string& name = frame.GetNode().Name;
  frame.ShopNameText = sheet.Poster["Caption"];
  frame.NoHalfFontStyles = FontStyle::Bold;
  // `cost` has to be a figure returned by `LedgerLine`, because its parent is then the row. The
  // new label joins that row and takes only the width of its text, while `cost` grows into what is
  // left, so the two stand side by side.
  frame.HalfOtherCostText = Text(*cost->Parent(), "", "Heading", "Gain").Bold().FitWidth();
  LedgerRule(sheet.Ledger);
  frame.ShopAllCostText = LedgerLine(sheet.Ledger, name + "Total", LineHeight, "Title", "Price");
  frame.Stamp = BuildStamp(sheet.Ledger, name + "Stamp");
  frame.CancelButton = SheetButton(sheet, "👈", "NotNow", "Sand");
  frame.HalfOtherCostButton = SheetButton(sheet, "🎬", name + "Advertisement", "Orange");
  frame.SignedButton = SheetButton(sheet, "✍", name + "Sign", "Green");
}

PadUI_SignedShopFrame& BuildLease(Element page) {
  auto& frame = AddFrame<PadUI_SignedShopFrame>(page, {"Lease", "📝", "Purple"});
  const Sheet sheet = AddSheet(frame, "🏬");
  frame.ShopIcon = sheet.Poster["Picture"];
  frame._StarLevel = Stars(sheet.Poster, 56);
  frame.DayLocalized = TabletKey("PerDay");
  frame.InitialFeeText = LedgerLine(sheet.Ledger, "InitialFee", LineHeight, "Title", "Price");
  LedgerRule(sheet.Ledger);
  frame.ShopRentText = LedgerLine(sheet.Ledger, "Rent", LineHeight);
  const Element otherCost = LedgerLine(sheet.Ledger, "OtherCost", LineHeight);
  frame.ShopOtherCostText = otherCost;
  FinishContract(frame, sheet, otherCost);
  return frame;
}

PadUI_MaintainShopFrame& BuildMaintenance(Element page) {
  auto& frame = AddFrame<PadUI_MaintainShopFrame>(page, {"Maintenance", "🔧", "Teal"});
  const Sheet sheet = AddSheet(frame, "🚧");
  frame.InitialFeeText = LedgerLine(sheet.Ledger, "OpeningFee", LineHeight);
  // Here labour is the figure that the advertisement cuts, and the frame holds it in
  // `ShopRentText`.
  const Element labour = LedgerLine(sheet.Ledger, "Labour", LineHeight);
  frame.ShopRentText = labour;
  FinishContract(frame, sheet, labour);
  return frame;
}

ResetPackageFrame& BuildPackageReset(Element page) {
  auto& frame = AddFrame<ResetPackageFrame>(page, {"Reset", "📦", "Blue"});
  const Sheet sheet = AddSheet(frame, "🚚");
  sheet.Poster["Caption"].Get<Label>().Text = TabletText("ResetCaption");
  Text(sheet.Ledger, TabletText("ResetAbout")).Align(Anchor::Left).Wide(160);
  LedgerRule(sheet.Ledger);
  frame.CostText = LedgerLine(sheet.Ledger, "ResetCost", LineHeight, "Title", "Price");
  frame.OnceLocalized = TabletKey("Once");
  frame.CancelButton = SheetButton(sheet, "👈", "Back", "Sand");
  return frame;
}

DailySettlementFrame& BuildSettlement(Element page) {
  // Lower than `LineHeight`, so that five figures fit. The ledger is 548 high: four rows of 88,
  // one of 104, two rules of 4 and six gaps of 6 come to 500. With all five rows at 104 it would
  // be 564, which is too much.
  constexpr float Height = 88;
  auto& frame = AddFrame<DailySettlementFrame>(page, {"Settlement", "🧾", "Purple"});
  const Sheet sheet = AddSheet(frame, "🌙");
  frame.DataText = sheet.Poster["Caption"];
  Text(sheet.Poster, TabletText("NewDay"), "Small", "Muted").Wide(44);
  frame.YearLocalized = TabletKey("Year");
  frame.MonthLocalized = TabletKey("Month");
  frame.DayLocalized = TabletKey("Day");

  frame.PersonnelGoldText = LedgerLine(sheet.Ledger, "Wages", Height, "Body");
  frame.OtherGoldText = LedgerLine(sheet.Ledger, "Rent", Height, "Body");
  LedgerRule(sheet.Ledger);
  frame.ExpenditureText = LedgerLine(sheet.Ledger, "Expenditure", Height, "Heading", "Loss");
  frame.IncomeText = LedgerLine(sheet.Ledger, "Income", Height, "Heading", "Gain");
  LedgerRule(sheet.Ledger);
  frame.ProfitText = LedgerLine(sheet.Ledger, "Profit", LineHeight, "Title", "Price");
  // The same colour that the line above starts with, so change the two together.
  frame.ProfitTint = Theme::Colour("Price");
  frame.LossTint = Theme::Colour("Loss");
  frame.ADButton = TextButton(sheet.Buttons, Sprite::Emoji("🎬"), TabletText("HalfIncome"), "Orange");
  frame.CancelButton = SheetButton(sheet, "☀", "CarryOn", "Green");
  return frame;
}

}  // namespace

void BuildSheetFrames(Element page, PadUI& pad) {
  pad._PadUI_SignedShopFrame = BuildLease(page);
  pad._PadUI_MaintainShopFrame = BuildMaintenance(page);
  pad._PadUI_ResetPackageFrame = BuildPackageReset(page);
  pad._DailySettlementFrame = BuildSettlement(page);
}

void BuildBankruptcy(Node& scene) {
  Node& node = scene.AddChild("Bankruptcy");
  const Element screen = Screen(node, "BG", ScreenOrder::Dialog).Hidden();
  Backdrop(screen);
  const Element panel = Dialog(screen, {1180, 740}, Sprite::Emoji("📉"), TabletText("Bankrupt"), "Red");
  // The parts of the panel are stacked by hand in its 740: the well ends 266 above the bottom, the
  // warning covers 190 to 240 and the buttons 52 to 172. A change to one height has to be carried
  // into the others.
  const Element well = Shape(panel, "Well").AlongTop(370, {56, 104, 56}).Row(40, {50, 0});
  Picture(well, Sprite::Emoji("💸"), 230);
  const std::string rescue = TolvoCore::GoldText(BankruptUI::RescueGold);
  Text(well, FillText(TabletText("BankruptAbout"), {rescue})).Align(Anchor::Left).Grow();
  Text(panel, TabletText("RestartWarning"), "Small", "Loss").AlongBottom(50, {.Bottom = 190});

  const Element buttons = Box(panel).AlongBottom(120, {.Bottom = 52}).Row(40, Vec2(0), Anchor::Center);
  // The component sits on the outer node and not on the hidden screen, so its own node stays
  // active while `BG` is away.
  auto& bankrupt = node.Add<BankruptUI>();
  bankrupt.BG = screen;
  bankrupt.RestartButton = TextButton(buttons, Sprite::Emoji("🌱"), TabletText("Restart"), "Red", 460);
  bankrupt.ADButton = TextButton(buttons, Sprite::Emoji("🎬"), TabletText("Rescue"), "Green", 460);
}

}  // namespace kelvaro
