#include "engine/ui/paint/InterfacePainter.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Log.h"
#include "engine/graphics/ModelRenderer.h"
#include "engine/ui/paint/PaintCanvas.h"

namespace kelvaro {

namespace {

constexpr int LargestAtlas = 4096;
/// Pixels to a unit of a canvas in the world. It goes in doublings, and errs on the sharp side.
constexpr float Sharpening = 1.25f;
constexpr float FinestDetail = 4;

/// Whether the canvas, and half as much again for what spills over it, lies outside one side of the view.
bool IsOutOfSight(const Mat4& canvasToClip, Vec2 size) {
  glm::bvec4 allOutside(true);
  for (const Vec2 corner : {Vec2(-0.5f, -0.5f), Vec2(1.5f, -0.5f), Vec2(1.5f, 1.5f), Vec2(-0.5f, 1.5f)}) {
    const Vec4 clip = canvasToClip * Vec4(corner * size, 0, 1);
    allOutside = allOutside && glm::greaterThan(Vec4(clip.x, -clip.x, clip.y, -clip.y), Vec4(clip.w));
  }
  return glm::any(allOutside);
}

CanvasLayer LayerOf(const Canvas& canvas) {
  const ModelRenderer* carrier = canvas.GetNode().FindInParents<ModelRenderer>();
  if (carrier && carrier->InHand) return CanvasLayer::Hand;
  return canvas.ThroughWalls ? CanvasLayer::ThroughWalls : CanvasLayer::World;
}

}  // namespace

void InterfacePainter::Paint(const View& view) {
  PaintAll(view);
  // A full atlas mostly holds what is no longer shown. Only if one frame fills it does it have to grow.
  for (const int side : {Sheet().Side(), LargestAtlas}) {
    if (!Sheet().HasOverflowed()) break;
    _stamps.Reset(side);
    PaintAll(view);
  }
}

void InterfacePainter::PaintAll(const View& view) {
  for (auto& layer : _layers) layer.clear();
  PaintWorld(view);

  const float scale = Canvas::PixelsPerUnit();
  const Surface screen{_stamps, Layer(CanvasLayer::Screen), glm::scale(Mat4(1), Vec3(scale)), scale, true, &_covers};
  _covers.Clear();
  for (const Canvas* canvas : Canvas::OnScreen()) {
    Log::Guard("painting", [&] { PaintCanvas(*canvas, screen); });
  }
  _covers.Cut(Layer(CanvasLayer::Screen));
}

void InterfacePainter::PaintWorld(const View& view) {
  const auto distance = [&](const Canvas* canvas) { return glm::distance(canvas->Position(), view.Eye); };
  std::vector<const Canvas*> canvases = Canvas::InTheWorld();
  std::erase_if(canvases, [&](const Canvas* canvas) { return distance(canvas) > canvas->ViewDistance; });
  std::ranges::stable_sort(canvases, std::greater(), distance);
  const Mat4 worldToClip = view.Matrix();
  for (const Canvas* canvas : canvases) {
    Log::Guard("painting", [&] { PaintInWorld(*canvas, view, worldToClip); });
  }
}

void InterfacePainter::PaintInWorld(const Canvas& canvas, const View& view, const Mat4& worldToClip) {
  const Node& node = canvas.GetNode();
  const Vec3 toEye = view.Eye - node.Position();
  const bool fromFront = glm::dot(toEye, node.Forward()) > 0;
  if (!fromFront && !canvas.BothSides) return;

  // Seen from the front, the node's +x axis points to the reader's left.
  const Mat4 scaled = glm::scale(node.Matrix(), Vec3(fromFront ? -1 : 1, 1, 1) / canvas.UnitsPerMetre);
  const Mat4 placement = glm::translate(scaled, Vec3(-canvas.WorldSize / 2.0f, 0));
  // Towards the edge of the view things are larger than their distance says.
  const float depth = std::max(glm::dot(-toEye, view.Rotation * WorldForward), glm::length(toEye) / 2);
  const float detail = glm::length(Vec3(placement[1])) * view.PixelsPerMetre() / depth;
  if (!(detail > 0) || IsOutOfSight(worldToClip * placement, canvas.WorldSize)) return;
  const float pixelsPerUnit = std::min(std::exp2(std::round(std::log2(detail * Sharpening))), FinestDetail);
  PaintCanvas(canvas, {_stamps, Layer(LayerOf(canvas)), placement, pixelsPerUnit, false});
}

}  // namespace kelvaro
