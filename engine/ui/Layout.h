// Layouts, which place the active children of their node one after another or in a grid.
#pragma once

#include <vector>

#include "engine/ui/RectTransform.h"

namespace kelvaro {

class Layout : public Component {
 public:
  /// Kept clear at the left and right, and at the top and bottom.
  Vec2 Padding{0};
  /// Where the children sit in the room they leave: (0, 1) is the top left corner, (0.5, 0.5) the centre.
  Vec2 Alignment{0.5f, 1};

  /// The size that holds the children, with the padding, when the node is offered `size`.
  Vec2 ContentSize(Vec2 size) const;
  void Arrange(Vec2 size, const Mat3& toCanvas) const;

 protected:
  struct Slot {
    RectTransform* Child;
    Rect Frame;
  };

  /// Gives each slot a frame within `room`, and returns the size that they need together.
  virtual Vec2 Place(std::vector<Slot>& slots, Vec2 room) const = 0;

 private:
  std::vector<Slot> Slots() const;
};

/// A column from the top, or a row from the left. Children keep their own size; their anchors can stretch them across.
class StackLayout : public Layout {
 public:
  bool Horizontal = false;
  float Spacing = 0;
  /// Shifts each child by its anchored x position, so that it can slide in.
  bool FreeX = false;
  /// A column that starts at the bottom, so that the first child is the lowest.
  bool FromBottom = false;

 private:
  Vec2 Place(std::vector<Slot>& slots, Vec2 room) const override;
};

/// Cells of one size, row by row.
class GridLayout : public Layout {
 public:
  Vec2 CellSize{100};
  Vec2 Spacing{0};
  /// With 0, as many as fit. Otherwise the cells are widened to fill the row.
  int Columns = 0;

 private:
  Vec2 Place(std::vector<Slot>& slots, Vec2 room) const override;
};

}  // namespace kelvaro
