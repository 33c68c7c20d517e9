// The parts that the tablet's frames share.
#pragma once

#include "game/Scripts/UI/Pad/OfferFrame.h"
#include "game/Scripts/UI/Pad/StarLevel.h"
#include "scenes/ui/Kit.h"

namespace kelvaro {

namespace Kit {

/// The text of key "Tablet.<name>".
LocalizedText TabletKey(const std::string& name);
std::string TabletText(const std::string& name);

struct FrameStyle {
  /// Of the node, and of the heading's text.
  std::string Name;
  const char* Emoji;
  std::string_view Colour;
};

/// Makes the node of `screen` a hidden panel with a ["Title"] bar, a row that begins with an ["Icon"] and a ["Text"].
void DressFrame(PadScreen& screen, const FrameStyle& style);

template <class Frame>
Frame& AddFrame(Element page, const FrameStyle& style) {
  Frame& frame = Box(page, style.Name).Hidden()->Add<Frame>();
  DressFrame(frame, style);
  return frame;
}

/// Fills a frame below its title bar.
Element FrameBody(PadScreen& screen, std::string name);
/// A hollow with a scrolling list in it.
Element ListWell(Element parent);
/// A row of five. It has a `StarLevel`.
Element Stars(Element parent, float size);
/// A row of a column, with a caption on the left. The figure on the right is returned.
Element LedgerLine(Element column, const std::string& caption, float height, std::string_view size = "Heading",
                   std::string_view colour = "Ink");
void LedgerRule(Element column);

/// The root of an entry's template: a card with a picture of `iconSize` at the top, and a button to read about it.
Element OfferCard(OfferEntry& entry, float iconSize);
void AddDescriptionPanel(OfferFrame& frame);

}  // namespace Kit

}  // namespace kelvaro
