/*
 * Walks the tree of nodes depth first and gives each child its own copy of the brush, so that
 * fades, greying and clips pass down but never across to a sibling. A node paints its image, its
 * label and its children, then the scroll bar and key cap, which therefore lie on top.
 */
#include "engine/ui/paint/PaintCanvas.h"

#include <algorithm>

#include "engine/ui/Keyboard.h"
#include "engine/ui/Widgets.h"
#include "engine/ui/paint/PaintText.h"

namespace kelvaro {

namespace {

constexpr float BarWidth = 10;
constexpr float ShortestBar = 60;
constexpr float KeyCapHeight = 40;
constexpr float KeyCapFontSize = 24;
/// As a share of the button's size: on the rim of a round one.
constexpr float KeyCapInset = 0.12f;

std::string KeyName(Key key) {
  switch (key) {
    case Key::Tab:
      return "Tab";
    case Key::Enter:
      return "Enter";
    case Key::Escape:
      return "Esc";
    default:
      // Relies on keys in this range having character codes as their values. Other keys get an
      // empty name, and so no cap.
      return key >= Key::A && key < Key::Delete ? std::string(1, static_cast<char>(std::toupper(static_cast<int>(key))))
                                                : "";
  }
}

/// Over the button's top left corner.
void PaintKeyCap(const Brush& brush, Key key, Vec2 buttonSize) {
  Label name;
  name.Text = KeyName(key);
  if (name.Text.empty()) return;
  name.FontSize = KeyCapFontSize;
  name.Style = FontStyle::Bold;
  // Never narrower than it is high: a name 30 wide gets a cap of 50, one 10 wide a cap of 40.
  const float width = std::max(KeyCapHeight, name.WantedSize(Label::Unbounded).x + KeyCapHeight / 2);
  const float inset = std::min(buttonSize.x, buttonSize.y) * KeyCapInset;
  const Rect cap = Rect::Around({inset, buttonSize.y - inset}, {width, KeyCapHeight});
  brush.Shape(Theme::Shape("KeyCap"), cap, Color(1));
  PaintText(brush, name, cap);
}

void PaintScrollBar(const Brush& brush, const ScrollView& view, Vec2 size) {
  if (view.Range() <= 0) return;
  // The bar is to the view as the view is to its content: a height of 400 with a range of 1200
  // gives 100. A range of 4000 would give 36, so the bar stays at 60.
  const float length = std::max(ShortestBar, size.y * size.y / (size.y + view.Range()));
  const float bottom = (size.y - length) * view.VerticalPosition();
  brush.Shape(Theme::Shape("ScrollBar"), {{size.x - BarWidth, bottom}, {size.x, bottom + length}}, Color(1));
}

void PaintImage(Brush brush, const Image& image, Vec2 size) {
  // Cuts the picture off at its right instead of squeezing it. The other sides keep a whole size
  // to spare, so that a shadow can still spill over them.
  if (image.FillAmount < 1) brush.ClipTo({-size, {size.x * image.FillAmount, 2 * size.y}});
  if (image.FillAmount > 0) brush.Picture(image.Picture, {{}, size}, image.Tint);
}

void PaintLabel(Brush brush, const Label& label, Vec2 size) {
  const InputField* field = World::Use<Keyboard>().Focused();
  if (field && field->View == &label) return PaintEditedText(brush, label, {{}, size}, field->Caret());
  // What a player wrote may be of any length.
  if (!label.RichText && !label.Wrap) brush.ClipTo({{0, -size.y}, {size.x, 2 * size.y}});
  PaintText(brush, label, {{}, size});
}

void PaintNode(Brush brush, const Node& node, Vec2 size) {
  const Button* button = node.Get<Button>();
  const ScrollView* view = node.Get<ScrollView>();
  // Comes before the test for invisibility, so a group faded to 0 skips everything below it.
  if (const CanvasGroup* group = node.Get<CanvasGroup>()) brush.Fade(group->Alpha);
  if (button && !button->Interactable) brush.GreyOut();
  if (brush.IsInvisible()) return;

  if (const Image* image = node.Get<Image>(); image && image->IsRunning()) PaintImage(brush, *image, size);
  if (const Label* label = node.Get<Label>(); label && label->IsRunning()) PaintLabel(brush, *label, size);
  // Set after the node's own image and label, so only its children and its scroll bar are held to
  // the view.
  if (view) brush.ClipTo({{}, size});
  for (const auto& child : node.Children()) {
    if (!IsOnParentCanvas(*child)) continue;
    Brush own = brush;
    const RectTransform* rect = child->Get<RectTransform>();
    // Replaces the parent's placement rather than adding to it. A child without a rectangle keeps
    // its parent's placement and size.
    if (rect) own.MoveTo(rect->ToCanvas());
    PaintNode(own, *child, rect ? rect->Size() : size);
  }
  if (view) PaintScrollBar(brush, *view, size);
  if (button && Input::IsDesktop()) PaintKeyCap(brush, button->Shortcut, size);
}

}  // namespace

void PaintCanvas(const Canvas& canvas, const Surface& surface) {
  canvas.Arrange();
  PaintNode(Brush(surface), canvas.GetNode(), canvas.Size());
}

}  // namespace kelvaro
