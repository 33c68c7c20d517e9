// The fixture of interface tests: a canvas on a screen whose pixels are reference units.
#pragma once

#include "engine/ui/Widgets.h"
#include "tests/support/WorldTest.h"

namespace kelvaro {

class InterfaceTest : public WorldTest {
 protected:
  InterfaceTest() { Input::SetScreenSize(Canvas::ReferenceSize); }

  /// `corner` is from the parent's top left corner, downwards like a touch.
  static RectTransform& AddRect(Node& parent, Vec2 corner, Vec2 size) {
    RectTransform& rect = parent.AddChild("Widget").Add<RectTransform>();
    rect.AnchorMin = rect.AnchorMax = rect.Pivot = Vec2(0, 1);
    rect.AnchoredPosition = {corner.x, -corner.y};
    rect.SizeDelta = size;
    return rect;
  }

  template <class T>
  static T& Add(Node& parent, Vec2 corner, Vec2 size) {
    return AddRect(parent, corner, size).GetNode().Add<T>();
  }

  void Tap(Vec2 position) {
    Input::TouchDown(0, position);
    Input::TouchUp(0, position);
    Frames(1);
  }

  void Strike(Key key) {
    Input::KeyDown(key);
    Input::KeyUp(key);
    Frames(1);
  }

  Node& Screen = Spawn([](Node& node) { node.Add<Canvas>(); });
};

MATCHER_P4(IsRect, left, top, width, height, "") {
  *result_listener << arg.Min.x << ", " << arg.Min.y << ", " << arg.Size().x << " x " << arg.Size().y;
  return glm::distance(Vec4(arg.Min, arg.Size()), Vec4(left, top, width, height)) < 0.01f;
}

}  // namespace kelvaro
