/*
 * Turns anchors, pivot and content into sizes and transforms, from the parent downwards. Measure
 * finds a size, AnchoredFrame positions it, and Arrange stores the result and goes on to the
 * children. Reading a screen rectangle arranges the canvas first, while FromScreen relies on the
 * last pass.
 */
#include "engine/ui/RectTransform.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"

namespace kelvaro {

Rect RectTransform::ScreenRect() const {
  const Canvas* canvas = GetNode().FindInParents<Canvas>();
  if (!canvas || canvas->InWorld || !GetNode().ActiveInHierarchy()) return {};
  canvas->Arrange();
  return Rect{{}, _size}.Through(Canvas::ToScreen() * _toCanvas);
}

Vec2 RectTransform::FromScreen(Vec2 pixels) const {
  return Apply(glm::inverse(Canvas::ToScreen() * _toCanvas), pixels);
}

Vec2 RectTransform::Measure(Vec2 room) const {
  // Anchors at 0 and 1 with a delta of -20 in a room of 200 give 180; a negative result becomes 0.
  Vec2 size = glm::max((AnchorMax - AnchorMin) * room + SizeDelta, 0.0f);
  if (!FitWidth && !FitHeight) return size;
  const Vec2 content = FitContent(size);
  return {FitWidth ? content.x : size.x, FitHeight ? content.y : size.y};
}

Vec2 RectTransform::FitContent(Vec2 size) const {
  if (const Layout* layout = GetNode().Get<Layout>()) return layout->ContentSize(size);
  // A label that fits its width is measured unbounded, so its height is that of the unwrapped
  // text.
  if (const Label* label = GetNode().Get<Label>()) return label->WantedSize(FitWidth ? Label::Unbounded : size.x);
  return size;
}

Rect RectTransform::AnchoredFrame(Vec2 room) const {
  const Vec2 size = Measure(room);
  // With anchors and pivot at 0.5, a room of 200, a position of 10 and a size of 40, the corner is
  // 100 + 10 - 20 = 90.
  const Vec2 corner = glm::mix(AnchorMin, AnchorMax, Pivot) * room + AnchoredPosition - Pivot * size;
  return {corner, corner + size};
}

void RectTransform::Arrange(const Rect& frame, const Mat3& parentToCanvas) {
  const Node& node = GetNode();
  _size = frame.Size();
  const Vec2 right = Vec2(node.LocalRotation() * WorldRight) * node.LocalScale().x;
  const Vec2 up = Vec2(node.LocalRotation() * WorldUp) * node.LocalScale().y;
  const Vec2 pivot = Pivot * _size;
  // Chosen so that the pivot stays in place whatever the scale and turn.
  const Vec2 corner = frame.Min + pivot - right * pivot.x - up * pivot.y;
  _toCanvas = parentToCanvas * Mat3(Vec3(right, 0), Vec3(up, 0), Vec3(corner, 1));

  // Runs before the children are placed, so anchors and offsets that the control sets here count
  // in this same pass.
  if (Control* control = node.Get<Control>()) control->ArrangeParts(_size);
  ArrangeChildren(node, _size, _toCanvas);
}

void ArrangeChildren(const Node& parent, Vec2 size, const Mat3& toCanvas) {
  const Layout* layout = parent.Get<Layout>();
  if (layout) layout->Arrange(size, toCanvas);
  // With a layout, this loop handles only the children it left out: those without a rectangle and
  // those that ignore it.
  for (const auto& child : parent.Children()) {
    if (!IsOnParentCanvas(*child)) continue;
    RectTransform* rect = child->Get<RectTransform>();
    if (!rect) {
      ArrangeChildren(*child, size, toCanvas);
    } else if (!layout || rect->IgnoreLayout) {
      rect->Arrange(rect->AnchoredFrame(size), toCanvas);
    }
  }
}

}  // namespace kelvaro
