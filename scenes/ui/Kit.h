// The parts that every screen is built from. Colours, type sizes and shapes are names in the theme.
#pragma once

#include <string>
#include <string_view>

#include "engine/ui/Theme.h"
#include "scenes/ui/Element.h"

namespace kelvaro {

/// The screen's canvases, from the back to the front.
enum class ScreenOrder {
  TouchControls,
  HeadsUp,
  Tablet,
  Notices,
  Panel,
  Tutorial,
  Dialog,
  Cover,
  Compliance,
  Advertisement,
  Toast
};

/// Each adds a child to `parent`. It fills the parent until it is placed, unless its kind has a size of its own.
namespace Kit {

Element Screen(Node& parent, std::string name, ScreenOrder order);
/// A rectangle that shows nothing.
Element Box(Element parent, std::string name = "Box");
/// Gives the root of a template a rectangle, so that it can be built like any other element.
Element Root(Node& node);

/// Shapes catch touches: "Panel" for a window, "Card" for an entry, "Well" for the hollow that holds entries.
Element Shape(Element parent, const std::string& shape, std::string_view colour = "White");
Element Picture(Element parent, Sprite picture, float size);
/// Centred, wrapping, and shrinking a little where it must.
Element Text(Element parent, std::string text, std::string_view size = "Body", std::string_view colour = "Ink");
/// One line of white on a surface of that colour, with a darker rim of the same.
Element EmbossedText(Element parent, std::string text, std::string_view size, std::string_view surface);
/// One bold line on a pill of its own width.
Element Tag(Element parent, std::string text, std::string_view colour);

/// Makes any element a button that shrinks under the finger.
Element Pressable(Element element);
/// Its picture is ["Icon"] and its text ["Text"]. It is as wide as they are, unless it is given a width.
Element TextButton(Element parent, Sprite icon, std::string text, std::string_view colour = "Green", float width = 0,
                   std::string_view size = "Button");
/// Round. Its picture is ["Icon"].
Element IconButton(Element parent, Sprite icon, std::string_view colour = "Cream",
                   std::string_view size = "RoundButton");
/// A red cross, which Escape presses.
Element CloseButton(Element parent);

/// A `Slider` that only shows its value.
Element Meter(Element parent, std::string_view colour);
Element SliderBar(Element parent, float min, float max);
Element Switch(Element parent);
Element TextField(Element parent, std::string placeholder);
/// Make its ["Content"] a column or a grid, and put the entries there.
Element ScrollList(Element parent);

/// Dims and locks all that is behind it, and frees the pointer.
Element Backdrop(Element parent);
/// A centred panel with a heading, ["Title"], on a ribbon across its top edge. Keep its top 70 units clear.
Element Dialog(Element parent, Vec2 size, Sprite icon, std::string title, std::string_view colour = "Orange");
/// A centred row along the foot of a dialog, for its buttons.
Element ButtonRow(Element dialog);

}  // namespace Kit

}  // namespace kelvaro
