/*
 * Finds what lies under a point by walking the screen canvases from front to back, and each tree
 * from its last child to its first. Children are tried before their parent, so the deepest
 * catching node on top wins. `ControlAt` then looks upwards from that node for a control.
 */
#include "engine/ui/HitTest.h"

#include <ranges>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/ScrollView.h"

namespace kelvaro {

namespace {

bool CatchesTouches(const Node& node) {
  const Image* image = node.Get<Image>();
  const Control* control = node.Get<Control>();
  return (image && image->IsRunning() && image->BlocksRaycasts) || (control && control->IsRunning());
}

Node* HitAtOrBelow(Node& node, Vec2 position, bool insideParent) {
  // This shuts out the whole subtree, not just the node.
  if (const CanvasGroup* group = node.Get<CanvasGroup>(); group && !group->BlocksRaycasts) return nullptr;
  const RectTransform* rect = node.Get<Canvas>() ? nullptr : node.Get<RectTransform>();
  // A node without a rectangle, or with a canvas, takes over its parent's answer.
  const bool inside = rect ? Rect{{}, rect->Size()}.Contains(rect->FromScreen(position)) : insideParent;
  // A scroll view hides what sticks out of it; under other nodes, children outside the rectangle
  // can still be hit.
  if (!inside && node.Get<ScrollView>()) return nullptr;

  for (const auto& child : node.Children() | std::views::reverse) {
    if (Node* hit = IsOnParentCanvas(*child) ? HitAtOrBelow(*child, position, inside) : nullptr) return hit;
  }
  return inside && CatchesTouches(node) ? &node : nullptr;
}

}  // namespace

Node* NodeAt(Vec2 position) {
  if (!Rect{{}, Input::ScreenSize()}.Contains(position)) return nullptr;
  const std::vector<const Canvas*> canvases = Canvas::OnScreen();
  for (const Canvas* canvas : canvases | std::views::reverse) {
    // Layout is done on demand, so the rectangles may be stale until this call.
    canvas->Arrange();
    if (Node* hit = HitAtOrBelow(canvas->GetNode(), position, true)) return hit;
  }
  return nullptr;
}

Control* ControlAt(Vec2 position) {
  const Node* hit = NodeAt(position);
  Control* control = hit ? hit->FindInParents<Control>() : nullptr;
  return control && control->IsRunning() ? control : nullptr;
}

}  // namespace kelvaro
