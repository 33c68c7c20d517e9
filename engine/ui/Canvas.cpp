/*
 * Keeps a list of the enabled canvases, and works out their order, size and scale. Enabling and
 * disabling a canvas edits the list, which `Sorted` filters by kind and orders afresh for each
 * call.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"

namespace kelvaro {

namespace {

struct RunningCanvases : System {
  std::vector<const Canvas*> All;
};

std::vector<const Canvas*> Sorted(bool inWorld) {
  std::vector<const Canvas*> canvases;
  for (const Canvas* canvas : World::Use<RunningCanvases>().All) {
    if (canvas->InWorld == inWorld) canvases.push_back(canvas);
  }
  // Stable, so among equal orders the canvas enabled last comes out in front.
  std::ranges::stable_sort(canvases, {}, &Canvas::SortOrder);
  return canvases;
}

}  // namespace

Canvas& Canvas::AddInWorld(Node& node, Vec2 size, float unitsPerMetre) {
  Canvas& canvas = node.Add<Canvas>();
  canvas.InWorld = true;
  canvas.WorldSize = size;
  canvas.UnitsPerMetre = unitsPerMetre;
  return canvas;
}

std::vector<const Canvas*> Canvas::OnScreen() {
  return Sorted(false);
}

std::vector<const Canvas*> Canvas::InTheWorld() {
  return Sorted(true);
}

float Canvas::PixelsPerUnit() {
  const Vec2 scale = Vec2(Input::ScreenSize()) / ReferenceSize;
  // The smaller ratio keeps the whole reference area visible: a 2400 by 1080 window gives 1, not
  // 1.25, and `Size` then reports 2400 by 1080 units.
  return std::min(scale.x, scale.y);
}

Mat3 Canvas::ToScreen() {
  const float scale = PixelsPerUnit();
  // Units count up from the bottom edge and pixels down from the top, hence the flip.
  return {Vec3(scale, 0, 0), Vec3(0, -scale, 0), Vec3(0, Input::ScreenSize().y, 1)};
}

Vec2 Canvas::Size() const {
  return InWorld ? WorldSize : Vec2(Input::ScreenSize()) / PixelsPerUnit();
}

void Canvas::Arrange() const {
  ArrangeChildren(GetNode(), Size(), Mat3(1));
}

void Canvas::OnEnable() {
  World::Use<RunningCanvases>().All.push_back(this);
}

void Canvas::OnDisable() {
  std::erase(World::Use<RunningCanvases>().All, this);
}

}  // namespace kelvaro
