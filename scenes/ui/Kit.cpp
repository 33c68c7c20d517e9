/*
 * Builds the plain parts of a screen by adding a node, attaching its image, label or slider, and
 * returning an Element on which the caller chains size and place. Except for Screen, the parts
 * start from Box, which goes through Root for a rectangle that fills the parent. Composite parts
 * are made of the simpler ones, as a dialog is of shapes, a picture and embossed text. Node names
 * given here, such as "Icon" and "Content", are what callers look children up by, so renaming one
 * breaks those lookups.
 */
#include "scenes/ui/Kit.h"

namespace kelvaro::Kit {
namespace {

constexpr float SmallestText = 0.65f;
// Multiplied into a surface's colour channel by channel: (1, 0.5, 0.5) becomes a rim of (0.64,
// 0.3, 0.32).
const Vec3 RimShade{0.64f, 0.6f, 0.64f};

}  // namespace

Element Screen(Node& parent, std::string name, ScreenOrder order) {
  Node& node = parent.AddChild(std::move(name));
  // The enum's position is the sorting order, HeadsUp being 1 and Dialog 6, so a new entry must be
  // put in at its place from back to front.
  node.Add<Canvas>().SortOrder = static_cast<int>(order);
  return node;
}

Element Box(Element parent, std::string name) {
  return Root(parent->AddChild(std::move(name)));
}

Element Root(Node& node) {
  node.Add<RectTransform>();
  return Element(node).Fill();
}

// The shape's name is both the theme key and the node's name, until a caller changes the latter
// with Named.
Element Shape(Element parent, const std::string& shape, std::string_view colour) {
  const Element box = Box(parent, shape);
  box->Add<Image>().Picture = Theme::ShapePicture(shape);
  return box.Tint(colour);
}

Element Picture(Element parent, Sprite picture, float size) {
  const Element box = Box(parent, "Icon").Size(Vec2(size));
  Image& image = box->Add<Image>();
  image.Picture = std::move(picture);
  // A touch on a picture goes through to the button or card under it.
  image.BlocksRaycasts = false;
  return box;
}

Element Text(Element parent, std::string text, std::string_view size, std::string_view colour) {
  const Element box = Box(parent, "Text");
  Label& label = box->Add<Label>();
  label.Text = std::move(text);
  label.FontSize = Theme::Size(size);
  label.ShrinkTo = SmallestText;
  return box.Tint(colour);
}

Element EmbossedText(Element parent, std::string text, std::string_view size, std::string_view surface) {
  const Element line = Text(parent, std::move(text), size).OneLine().Outlined(surface);
  // Outlined has to come first, as it sets the tint that is darkened here.
  line.Get<Label>().OutlineTint *= Color(RimShade, 1);
  return line;
}

Element Tag(Element parent, std::string text, std::string_view colour) {
  // The width starts at 0 and follows the text: a word 100 wide makes a pill of 18 + 100 + 18 =
  // 136.
  const Element pill = Shape(parent, "Pill", colour).Named("Tag").Size({0, 44}).Row(0, {18, 0}).FitWidth();
  Text(pill, std::move(text), "Caption", "White").Bold().FitWidth();
  return pill;
}

Element Meter(Element parent, std::string_view colour) {
  const Element track = Shape(parent, "Track").Named("Meter");
  Slider& slider = track->Add<Slider>();
  slider.Interactable = false;
  slider.Fill = Shape(track, "Bar", colour);
  return track;
}

Element SliderBar(Element parent, float min, float max) {
  constexpr float KnobSize = 68;
  const Element frame = Box(parent, "Slider").Size({420, Theme::Size("SmallButton")});
  // The knob's centre travels along this inner box, half a knob short of the frame at both ends,
  // so the knob never sticks out. A frame of 420 leaves 352 of travel. The negative groove insets
  // stretch the track back to the full 420, and the bar ends at the knob's centre.
  const Element reach = Box(frame).Fill({KnobSize / 2, 0, KnobSize / 2, 0});
  const Insets groove{-KnobSize / 2, 28, -KnobSize / 2, 28};
  Shape(reach, "Track").Fill(groove);
  Slider& slider = reach->Add<Slider>();
  slider.MinValue = min;
  slider.MaxValue = max;
  slider.Fill = Shape(reach, "Bar", "Blue").Fill({groove.Left, groove.Top, 0, groove.Bottom});
  slider.Knob = Shape(reach, "Knob").Size(Vec2(KnobSize));
  return frame;
}

Element Switch(Element parent) {
  const Element frame = Box(parent, "Switch").Size({148, 80});
  const auto look = [&](Element track, Vec2 side) {
    // A margin of 7 centres the knob of 66 in the height of 80.
    Shape(track, "Knob").At(side, {7, 0}, Vec2(66));
    return track;
  };
  Toggle& toggle = frame->Add<Toggle>();
  // Each state is a whole picture with its own knob. The "on" look starts hidden, so the two do
  // not overlap.
  toggle.OnLook = look(Shape(frame, "Bar", "Green").Hidden(), Anchor::Right);
  toggle.OffLook = look(Shape(frame, "Track"), Anchor::Left);
  return frame;
}

Element TextField(Element parent, std::string placeholder) {
  const Insets margins{28, 0, 28, 0};
  const Element frame = Shape(parent, "Field").Size({640, Theme::Size("Button")});
  InputField& field = frame->Add<InputField>();
  // The typed text and the placeholder share their margins, so the first letter appears where the
  // hint began.
  field.View = Text(frame, "").Fill(margins).Align(Anchor::Left);
  field.Placeholder =
      Text(frame, std::move(placeholder)).Named("Placeholder").Tint("Muted", 0.7f).Fill(margins).Align(Anchor::Left);
  return frame;
}

Element ScrollList(Element parent) {
  const Element view = Box(parent, "List");
  view->Add<ScrollView>().Content = Box(view, "Content").AlongTop(0).FitHeight();
  return view;
}

Element Backdrop(Element parent) {
  const Element dim = Shape(parent, "Plain", "Dim").Named("Backdrop");
  dim->Add<Modal>();
  return dim;
}

Element Dialog(Element parent, Vec2 size, Sprite icon, std::string title, std::string_view colour) {
  const Element panel = Shape(parent, "Panel").Size(size);
  // From 52 above the panel to 64 below its top edge, which is why dialogs start their contents
  // lower than that.
  const Element ribbon =
      Shape(panel, "Button", colour).Named("Ribbon").Loose().FitWidth().At(Anchor::Top, {0, -52}, {0, 116});
  ribbon.Row(16, {56, 0}, Anchor::Top);
  Picture(Box(ribbon).Size({72, 106}), std::move(icon), 72);
  EmbossedText(ribbon, std::move(title), "Title", colour).Named("Title").Size({0, 106}).FitWidth();
  return panel;
}

Element ButtonRow(Element dialog) {
  return Box(dialog).AlongBottom(120, {.Bottom = 56}).Row(40, Vec2(0), Anchor::Center);
}

}  // namespace kelvaro::Kit
