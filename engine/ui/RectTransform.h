// The rectangle of an interface node, in reference units with +y up. Scale and turn come from the node.
#pragma once

#include "engine/core/Node.h"
#include "engine/ui/Rect.h"

namespace kelvaro {

/// A node under a canvas that has no rectangle of its own passes its parent's on to its children.
class RectTransform : public Component {
 public:
  /// Shares of the parent's rectangle. Where the two differ, this one stretches with the parent.
  Vec2 AnchorMin{0.5f};
  Vec2 AnchorMax{0.5f};
  /// The point, as a share of this rectangle, that is placed and that it scales and turns about.
  Vec2 Pivot{0.5f};
  Vec2 AnchoredPosition{0};
  /// The size beyond the span of the anchors.
  Vec2 SizeDelta{0};

  /// Takes the size from the node's layout or label instead.
  bool FitWidth = false;
  bool FitHeight = false;
  /// In a stack: this one's share of the room that is left over.
  float Grow = 0;
  /// Keeps to its anchors although the parent has a layout.
  bool IgnoreLayout = false;

  /// Where it is now, in window pixels from the top left corner. Empty while it is not shown on a screen canvas.
  Rect ScreenRect() const;
  /// From window pixels to units from this rectangle's bottom left corner, as last arranged.
  Vec2 FromScreen(Vec2 pixels) const;

  /// The size it takes in a parent that offers `room`.
  Vec2 Measure(Vec2 room) const;
  /// Puts it at `frame` of a parent that `parentToCanvas` places, and everything below it in turn.
  void Arrange(const Rect& frame, const Mat3& parentToCanvas);
  /// The frame that the anchors give it in a parent of size `room`.
  Rect AnchoredFrame(Vec2 room) const;

  // As last arranged.
  Vec2 Size() const { return _size; }
  const Mat3& ToCanvas() const { return _toCanvas; }

 private:
  Vec2 FitContent(Vec2 size) const;

  Vec2 _size{0};
  Mat3 _toCanvas{1};
};

/// Places the active children of `parent`, a rectangle of `size`.
void ArrangeChildren(const Node& parent, Vec2 size, const Mat3& toCanvas);

}  // namespace kelvaro
