#include "engine/ui/paint/InterfacePainter.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Log.h"
#include "engine/ui/paint/PaintCanvas.h"

namespace kelvaro {

namespace {

constexpr int LargestAtlas = 4096;
/// Pixels to a unit of a canvas in the world. It goes in doublings, and errs on the sharp side.
constexpr float Sharpening = 1.25f;
constexpr float FinestDetail = 2;

/// Whether the canvas, and half as much again for what spills over it, lies outside one side of the view.
bool IsOutOfSight(const Mat4& canvasToClip, Vec2 size) {
  glm::bvec4 allOutside(true);
  for (const Vec2 corner : {Vec2(-0.5f, -0.5f), Vec2(1.5f, -0.5f), Vec2(1.5f, 1.5f), Vec2(-0.5f, 1.5f)}) {
    const Vec4 clip = canvasToClip * Vec4(corner * size, 0, 1);
    allOutside = allOutside && glm::greaterThan(Vec4(clip.x, -clip.x, clip.y, -clip.y), Vec4(clip.w));
  }
  return glm::any(allOutside);
}

}  // namespace

const InterfaceQuads& InterfacePainter::Paint(const std::optional<InterfaceView>& view) {
  PaintAll(view);
  // A full atlas mostly holds what is no longer shown. Only if one frame fills it does it have to grow.
  for (const int side : {Sheet().Side(), LargestAtlas}) {
    if (!Sheet().HasOverflowed()) break;
    _stamps.Reset(side);
    PaintAll(view);
  }
  return _quads;
}

void InterfacePainter::PaintAll(const std::optional<InterfaceView>& view) {
  _quads.Vertices.clear();
  if (view) PaintWorld(*view, false);
  _quads.ThroughWallsFrom = _quads.Vertices.size();
  if (view) PaintWorld(*view, true);
  _quads.ScreenFrom = _quads.Vertices.size();

  const float scale = Canvas::PixelsPerUnit();
  const Surface screen{_stamps, _quads.Vertices, glm::scale(Mat4(1), Vec3(scale)), scale, true};
  for (const Canvas* canvas : Canvas::OnScreen()) {
    Log::Guard("painting", [&] { PaintCanvas(*canvas, screen); });
  }
}

void InterfacePainter::PaintWorld(const InterfaceView& view, bool throughWalls) {
  const auto distance = [&](const Canvas* canvas) { return glm::distance(canvas->Position(), view.Eye); };
  std::vector<const Canvas*> canvases = Canvas::InTheWorld();
  std::erase_if(canvases, [&](const Canvas* canvas) {
    return canvas->ThroughWalls != throughWalls || distance(canvas) > canvas->ViewDistance;
  });
  std::ranges::stable_sort(canvases, std::greater(), distance);
  for (const Canvas* canvas : canvases) {
    Log::Guard("painting", [&] { PaintInWorld(*canvas, view); });
  }
}

void InterfacePainter::PaintInWorld(const Canvas& canvas, const InterfaceView& view) {
  const Node& node = canvas.GetNode();
  const Vec3 toEye = view.Eye - node.Position();
  const bool fromFront = glm::dot(toEye, node.Forward()) > 0;
  if (!fromFront && !canvas.BothSides) return;

  // Seen from the front, the node's +x axis points to the reader's left.
  const Mat4 scaled = glm::scale(node.Matrix(), Vec3(fromFront ? -1 : 1, 1, 1) / canvas.UnitsPerMetre);
  const Mat4 placement = glm::translate(scaled, Vec3(-canvas.WorldSize / 2.0f, 0));
  const float detail = glm::length(Vec3(placement[1])) * view.PixelsPerMetre / glm::length(toEye);
  if (!(detail > 0) || IsOutOfSight(view.WorldToClip * placement, canvas.WorldSize)) return;
  const float pixelsPerUnit = std::min(std::exp2(std::round(std::log2(detail * Sharpening))), FinestDetail);
  PaintCanvas(canvas, {_stamps, _quads.Vertices, placement, pixelsPerUnit, false});
}

}  // namespace kelvaro
