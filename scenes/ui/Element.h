// A node of a screen that is being built, with chained calls that place and style it.
#pragma once

#include <string_view>

#include "engine/ui/Widgets.h"

namespace kelvaro {

/// Points of a rectangle, for placing and aligning.
namespace Anchor {
inline const Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
inline const Vec2 Left{0, 0.5f}, Center{0.5f, 0.5f}, Right{1, 0.5f};
inline const Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
}  // namespace Anchor

/// Distances from the edges of the parent.
struct Insets {
  float Left = 0;
  float Top = 0;
  float Right = 0;
  float Bottom = 0;
};

/// Converts to a handle to its node or to any of its components: `frame.Title = Text(card, "Hello").Bold();`.
class Element {
 public:
  Element(Node& node) : _node(&node) {}

  Node& GetNode() const { return *_node; }
  Node* operator->() const { return _node; }

  /// The first `T` on the node or below it. Throws if there is none.
  template <class T>
  T& Get() const {
    return *Handle(_node->Find<T>(Search::IncludeInactive));
  }
  template <std::derived_from<Component> T>
  operator Handle<T>() const {
    return Get<T>();
  }
  operator Handle<Node>() const { return _node; }
  /// The element of that name below this one. Throws if there is none.
  Element operator[](std::string_view name) const { return *Handle(_node->FindNamed(name)); }

  Element Named(std::string name) const;
  Element Hidden() const;

  /// Against that point of the parent. `inset` goes inwards from an edge, and right and up from the middle.
  Element At(Vec2 anchor, Vec2 inset = Vec2(0)) const;
  Element At(Vec2 anchor, Vec2 inset, Vec2 size) const { return Size(size).At(anchor, inset); }
  Element Size(Vec2 size) const;
  Element Fill(float margin = 0) const { return Fill({margin, margin, margin, margin}); }
  Element Fill(Insets insets) const;
  /// A strip along one edge of the parent, with `insets` from that edge and from the two beside it.
  Element AlongTop(float height, Insets insets = {}) const;
  Element AlongBottom(float height, Insets insets = {}) const;
  Element AlongLeft(float width, Insets insets = {}) const;
  Element AlongRight(float width, Insets insets = {}) const;

  /// In a column, as wide as it; in a row, as tall as it.
  Element Wide(float height) const { return AlongTop(height); }
  Element Tall(float width) const { return AlongLeft(width); }
  /// In a row or column: a share of the room that the others leave.
  Element Grow(float share = 1) const;
  /// Just large enough for its text, or for the children of its row, column or grid.
  Element FitWidth() const;
  Element FitHeight() const;
  /// Left out of the parent's row, column or grid.
  Element Loose() const;

  Element Column(float spacing, Vec2 padding = Vec2(0), Vec2 alignment = Anchor::Top) const;
  Element Row(float spacing, Vec2 padding = Vec2(0), Vec2 alignment = Anchor::Left) const;
  /// `columns` cells share the width.
  Element Grid(int columns, float cellHeight, float spacing, Vec2 padding = Vec2(0)) const;

  /// Colours the node's own image or label with a colour of the theme.
  Element Tint(std::string_view colour, float opacity = 1) const;
  Element Bold() const;
  Element Align(Vec2 alignment) const;
  Element OneLine() const;
  /// White with a rim, for text over the world or over a strong colour.
  Element Outlined(std::string_view rim = "Night") const;

  /// Gives the node a `CanvasGroup`, to fade or lock it.
  Element Grouped() const;
  /// Touches pass through it and all that is below it.
  Element Untouchable() const;
  Element Shortcut(Key key) const;
  Element OnClick(Action action) const;

 private:
  RectTransform& Area() const { return *Handle(_node->Get<RectTransform>()); }
  Element Stack(bool horizontal, float spacing, Vec2 padding, Vec2 alignment) const;
  Element Strip(int axis, float edge, float thickness, Insets insets) const;

  Node* _node;
};

}  // namespace kelvaro
