/*
 * Holds the building blocks that the tablet's frames are put together from. `DressFrame` comes
 * first for any frame: it gives the node its size, background and title bar, and sets `Content`,
 * into which the other parts are then built. Most helpers return the element that the caller has
 * to keep, such as the figure of a ledger line, so that it can be stored in a frame's handle.
 */
#include "scenes/tablet/TabletKit.h"

namespace kelvaro {

namespace Kit {
namespace {

/// Frames rest a little enlarged, and then all but fill the page.
const Vec2 FrameSize{1560, 846};
constexpr float TitleHeight = 124;
constexpr int MostStars = 5;

}  // namespace

LocalizedText TabletKey(const std::string& name) {
  return {"Tablet." + name};
}

// Looks the text up at once, so the result is a plain string. Use `TabletKey` where a frame has to
// keep the key itself.
std::string TabletText(const std::string& name) {
  return TabletKey(name).Get();
}

void DressFrame(PadScreen& screen, const FrameStyle& style) {
  const Element frame = Element(screen.GetNode()).Size(FrameSize).Grouped();
  Shape(frame, "Page");
  screen._CanvasGroup = frame;
  screen.Content = FrameBody(screen, "Body");

  const Element title = Box(frame, "TitleBar").AlongTop(TitleHeight);
  screen.TitleRectTransform = title;
  const Element bar = Shape(title, "Button", style.Colour).Fill({14, 14, 14, 0});
  const Element row = Box(bar, "Title").Fill({14, 0, 12, 10}).Row(20);
  Picture(Shape(row, "Pill", "Cream").Size(Vec2(82)), Sprite::Emoji(style.Emoji), 56);
  EmbossedText(row, TabletText(style.Name), "Title", style.Colour).FitWidth();
}

Element FrameBody(PadScreen& screen, std::string name) {
  // Starts 16 below the title bar, at 140, which leaves 1520 by 680 of the frame's size.
  return Box(screen.GetNode(), std::move(name)).Fill({20, TitleHeight + 16, 20, 26});
}

Element ListWell(Element parent) {
  const Element well = Shape(parent, "Well");
  ScrollList(well).Fill({4, 2, 4, 2});
  return well;
}

Element Stars(Element parent, float size) {
  const Element row = Box(parent, "Stars").Size({size * MostStars, size}).Row(0, Vec2(0), Anchor::Center);
  auto& level = row->Add<StarLevel>();
  for (int star = 0; star < MostStars; ++star) level.Stars.push_back(Picture(row, Sprite::Emoji("⭐"), size));
  return row;
}

Element LedgerLine(Element column, const std::string& caption, float height, std::string_view size,
                   std::string_view colour) {
  // `caption` is both the row's name and its text key. The row's layout has to exist before the
  // figure can `Grow` into the room beside the caption.
  const Element row = Box(column, caption).Wide(height).Row(24);
  Text(row, TabletText(caption), "Body", "Muted").Bold().FitWidth();
  return Text(row, "", size, colour).Bold().OneLine().Align(Anchor::Right).Grow();
}

void LedgerRule(Element column) {
  Shape(column, "Pill", "Line").Wide(4);
}

Element OfferCard(OfferEntry& entry, float iconSize) {
  const Element card = Root(entry.GetNode());
  Shape(card, "Card");
  // The picture starts a tenth of its size down, so a strip of 1.1 times the size covers it fully:
  // for 200, the picture spans 20 to 220 and the button 0 to 220.
  entry.Icon = Picture(card, {}, iconSize).At(Anchor::Top, {0, iconSize * 0.1f});

  // The whole picture answers, so that the small mark need not be hit.
  const Element about = Pressable(Box(card, "DesButton").AlongTop(iconSize * 1.1f));
  const Element mark = Shape(about, "RoundButton", "Blue").At(Anchor::TopRight, Vec2(10), {48, 54});
  Text(mark, "?", "Small", "White").Bold().Fill({.Bottom = 9});
  entry.DesButton = about;
  return card;
}

void AddDescriptionPanel(OfferFrame& frame) {
  const Element veil = Shape(frame.GetNode(), "Veil").Named("Description").Grouped().Hidden();
  const Element panel = Dialog(veil, {1160, 600}, Sprite::Emoji("📖"), "", "Blue").At(Anchor::Center, {0, -20});
  frame.ShopDesCanvasGroup = veil;
  frame.ShopDesName = panel["Title"];
  frame.ShopDesIcon = Picture(Shape(panel, "Card").At(Anchor::TopLeft, {44, 96}, {320, 330}), {}, 260);
  const Element page = ListWell(panel).AlongTop(330, {388, 96, 44})["Content"].Column(0, {30, 26});
  // The height starts at 0 and follows the text, so a long description makes the list's content
  // taller and can be scrolled.
  frame.ShopDesText = Text(page, "").Align(Anchor::TopLeft).Wide(0).FitHeight();
  frame.ShopDesReturnButton =
      TextButton(panel, Sprite::Emoji("👌"), TabletText("Understood"), "Green", 360).At(Anchor::Bottom, {0, 40});
}

}  // namespace Kit

}  // namespace kelvaro
