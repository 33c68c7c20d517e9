/*
 * Implements the chained calls that place and style a node by writing straight to its
 * `RectTransform`, layout, label or other components. Each call changes the node at once and
 * returns the same element, so the order of a chain matters: a later placement overwrites the
 * anchors of an earlier one. Calls that style a label or a button need that component to exist on
 * the node or below it.
 */
#include "scenes/ui/Element.h"

#include "engine/ui/Theme.h"

namespace kelvaro {

namespace {

/// As a share of the font size.
constexpr float RimWidth = 0.11f;

}  // namespace

Element Element::Named(std::string name) const {
  _node->Name = std::move(name);
  return *this;
}

Element Element::Hidden() const {
  _node->SetActive(false);
  return *this;
}

// Reads the size and the fit flags, so `Size`, `FitWidth` and `FitHeight` have to come before it.
// At the top left with an inset of {44, 96} and a size of {320, 330}, the position is first (44,
// -96) and then, measured to the centre, (204, -261).
Element Element::At(Vec2 anchor, Vec2 inset) const {
  RectTransform& area = Area();
  area.AnchorMin = area.AnchorMax = anchor;
  area.Pivot = anchor;
  area.AnchoredPosition = inset * Vec2(anchor.x == 1 ? -1 : 1, anchor.y == 1 ? -1 : 1);
  // What has a size of its own swells about its middle; what fits its content has to grow away from the anchor.
  if (area.FitWidth || area.FitHeight) return *this;
  area.Pivot = Anchor::Center;
  area.AnchoredPosition += (Anchor::Center - anchor) * area.SizeDelta;
  return *this;
}

// Resets the anchors to the centre, so calling it after `At` would lose the anchor chosen there.
Element Element::Size(Vec2 size) const {
  RectTransform& area = Area();
  area.AnchorMin = area.AnchorMax = Anchor::Center;
  area.SizeDelta = size;
  return *this;
}

Element Element::Fill(Insets insets) const {
  RectTransform& area = Area();
  area.AnchorMin = Anchor::BottomLeft;
  area.AnchorMax = Anchor::TopRight;
  area.Pivot = Anchor::Center;
  // `SizeDelta` is relative to the parent here, hence negative. Insets of {52, 28, 152, 34} give
  // (-204, -62) and move the centre by (-50, 3).
  area.SizeDelta = -Vec2(insets.Left + insets.Right, insets.Top + insets.Bottom);
  area.AnchoredPosition = Vec2(insets.Left - insets.Right, insets.Bottom - insets.Top) / 2.0f;
  return *this;
}

Element Element::AlongTop(float height, Insets insets) const {
  return Strip(1, 1, height, insets);
}

Element Element::AlongBottom(float height, Insets insets) const {
  return Strip(1, 0, height, insets);
}

Element Element::AlongLeft(float width, Insets insets) const {
  return Strip(0, 0, width, insets);
}

Element Element::AlongRight(float width, Insets insets) const {
  return Strip(0, 1, width, insets);
}

Element Element::Strip(int axis, float edge, float thickness, Insets insets) const {
  // `Fill` settles the axis along the edge; the lines below then replace its values on the other
  // axis, where 1 means the top or right edge and 0 the bottom or left.
  RectTransform& area = Fill(insets).Area();
  area.AnchorMin[axis] = area.AnchorMax[axis] = area.Pivot[axis] = edge;
  area.SizeDelta[axis] = thickness;
  area.AnchoredPosition[axis] = (edge == 1 ? -Vec2(insets.Right, insets.Top) : Vec2(insets.Left, insets.Bottom))[axis];
  return *this;
}

Element Element::Grow(float share) const {
  // The direction comes from the parent's layout, so the parent needs its `Row` or `Column` first.
  // The element's own size along it becomes 0, which leaves the share alone to decide.
  const int along = Handle(_node->Parent()->Get<StackLayout>())->Horizontal ? 0 : 1;
  RectTransform& area = Area();
  area.AnchorMax[along] = area.AnchorMin[along];
  area.SizeDelta[along] = 0;
  area.Grow = share;
  return *this;
}

Element Element::FitWidth() const {
  Area().FitWidth = true;
  return *this;
}

Element Element::FitHeight() const {
  Area().FitHeight = true;
  return *this;
}

Element Element::Loose() const {
  Area().IgnoreLayout = true;
  return *this;
}

Element Element::Column(float spacing, Vec2 padding, Vec2 alignment) const {
  return Stack(false, spacing, padding, alignment);
}

Element Element::Row(float spacing, Vec2 padding, Vec2 alignment) const {
  return Stack(true, spacing, padding, alignment);
}

Element Element::Stack(bool horizontal, float spacing, Vec2 padding, Vec2 alignment) const {
  StackLayout& stack = _node->Add<StackLayout>();
  stack.Horizontal = horizontal;
  stack.Spacing = spacing;
  stack.Padding = padding;
  stack.Alignment = alignment;
  return *this;
}

Element Element::Grid(int columns, float cellHeight, float spacing, Vec2 padding) const {
  GridLayout& grid = _node->Add<GridLayout>();
  grid.Columns = columns;
  grid.CellSize.y = cellHeight;
  grid.Spacing = Vec2(spacing);
  grid.Padding = padding;
  return *this;
}

Element Element::Tint(std::string_view colour, float opacity) const {
  Image* image = _node->Get<Image>();
  (image ? image->Tint : Get<Label>().Tint) = Theme::Colour(colour) * Color(1, 1, 1, opacity);
  return *this;
}

Element Element::Bold() const {
  Label& label = Get<Label>();
  label.Style = label.Style | FontStyle::Bold;
  return *this;
}

Element Element::Align(Vec2 alignment) const {
  Get<Label>().Alignment = alignment;
  return *this;
}

Element Element::OneLine() const {
  Get<Label>().Wrap = false;
  return *this;
}

Element Element::Outlined(std::string_view rim) const {
  Label& label = Get<Label>();
  label.Tint = Theme::Colour("White");
  // Taken from the font size of this moment, so a later change of size does not alter the rim.
  label.OutlineWidth = label.FontSize * RimWidth;
  label.OutlineTint = Theme::Colour(rim);
  return Bold();
}

Element Element::Grouped() const {
  // Adds a group only if there is none, so it can be called repeatedly, as `Untouchable` does.
  if (!_node->Get<CanvasGroup>()) _node->Add<CanvasGroup>();
  return *this;
}

Element Element::Untouchable() const {
  Grouped().Get<CanvasGroup>().BlocksRaycasts = false;
  return *this;
}

Element Element::Shortcut(Key key) const {
  Get<Button>().Shortcut = key;
  return *this;
}

Element Element::OnClick(Action action) const {
  Get<Button>().OnClick.Add(std::move(action));
  return *this;
}

}  // namespace kelvaro
