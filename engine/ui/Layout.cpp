/*
 * Places children in a stack or a grid in two steps: the active children that take part are
 * collected into slots, then a virtual Place gives each slot a frame and returns the size needed.
 * ContentSize uses only that size, while Arrange passes the frames on to the children. Place works
 * inside the padding, with y pointing up from the bottom left corner.
 */
#include "engine/ui/Layout.h"

#include <algorithm>

#include "engine/ui/Canvas.h"

namespace kelvaro {

Vec2 Layout::ContentSize(Vec2 size) const {
  std::vector<Slot> slots = Slots();
  return Place(slots, size - 2.0f * Padding) + 2.0f * Padding;
}

void Layout::Arrange(Vec2 size, const Mat3& toCanvas) const {
  std::vector<Slot> slots = Slots();
  Place(slots, size - 2.0f * Padding);
  for (const Slot& slot : slots) slot.Child->Arrange(slot.Frame.Moved(Padding), toCanvas);
}

std::vector<Layout::Slot> Layout::Slots() const {
  std::vector<Slot> slots;
  for (const auto& child : GetNode().Children()) {
    RectTransform* rect = IsOnParentCanvas(*child) ? child->Get<RectTransform>() : nullptr;
    if (rect && !rect->IgnoreLayout) slots.push_back({rect, {}});
  }
  return slots;
}

Vec2 StackLayout::Place(std::vector<Slot>& slots, Vec2 room) const {
  const int along = Horizontal ? 0 : 1;
  const int across = 1 - along;
  Vec2 needed{0};
  float growth = 0;
  for (Slot& slot : slots) {
    // Until the second loop, Max holds the child's measured size and not a corner.
    slot.Frame.Max = slot.Child->Measure(room);
    needed[along] += slot.Frame.Max[along] + (&slot == &slots.front() ? 0 : Spacing);
    needed[across] = std::max(needed[across], slot.Frame.Max[across]);
    growth += slot.Child->Grow;
  }

  const float spare = room[along] - needed[along];
  // Children that grow share only spare room; when it is negative they keep their size and the
  // stack overflows.
  const float perShare = growth > 0 ? std::max(spare, 0.0f) / growth : 0;
  const bool upwards = Horizontal || FromBottom;
  const float lead = upwards ? Alignment[along] : 1 - Alignment.y;
  // With growing children nothing is left to align. Otherwise, in a column 100 high with children
  // of 20 and 30, a spacing of 10 and top alignment, spare is 40 and lead 0, so the children start
  // at y 80 and 40.
  float passed = growth > 0 ? 0 : spare * lead;
  for (Slot& slot : slots) {
    Vec2 size = slot.Frame.Max;
    size[along] += slot.Child->Grow * perShare;
    Vec2 corner = (room - size) * Alignment;
    corner[along] = upwards ? passed : room.y - passed - size.y;
    if (FreeX) corner.x += slot.Child->AnchoredPosition.x;
    slot.Frame = {corner, corner + size};
    passed += size[along] + Spacing;
  }
  return needed;
}

Vec2 GridLayout::Place(std::vector<Slot>& slots, Vec2 room) const {
  if (slots.empty()) return Vec2(0);
  Vec2 step = CellSize + Spacing;
  // Three columns in a room 320 wide with a spacing of 10 give a step of 110, so cells 100 wide.
  if (Columns > 0) step.x = (room.x + Spacing.x) / static_cast<float>(Columns);
  const int columns = Columns > 0 ? Columns : std::max(1, static_cast<int>((room.x + Spacing.x) / step.x));
  const int rows = (static_cast<int>(slots.size()) + columns - 1) / columns;
  // The last column and row have no gap after them, hence one spacing less.
  const Vec2 needed = Vec2(columns, rows) * step - Spacing;

  const Vec2 origin = (room - needed) * Alignment;
  int index = 0;
  for (Slot& slot : slots) {
    // Rows count down from the top while y points up, so the first row gets the highest offset.
    const Vec2 corner = origin + Vec2(index % columns, rows - 1 - index / columns) * step;
    slot.Frame = {corner, corner + step - Spacing};
    ++index;
  }
  return needed;
}

}  // namespace kelvaro
