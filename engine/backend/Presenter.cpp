/*
 * Composes a frame and paints it in a fixed order: models, canvases in the world, the hand, then
 * the canvases over it. PaintHand may clear the depth that the world's canvases are tested
 * against, so they must be drawn before it.
 */
#include "engine/backend/Presenter.h"

#include "engine/graphics/Camera.h"

namespace kelvaro {

Presenter::Presenter() : _look(Look::Load()), _culler(_look), _list(_look), _models(_look) {}

void Presenter::Draw(Vec2i size) {
  Compose(size);
  _models.PaintWorld(_list, _look.Sky);
  _interface.Draw(CanvasLayer::World);
  _interface.Draw(CanvasLayer::ThroughWalls);
  _models.PaintHand(_list);
  _interface.Draw(CanvasLayer::Hand);
  _interface.Draw(CanvasLayer::Screen);
}

void Presenter::Compose(Vec2i size) {
  View view = Camera::Main ? View::Through(*Camera::Main, size) : View{.Size = size};
  // Comes first, because Covered is read from what it prepares and the culler needs the finished
  // view. Icons drawn here replace the painter's uploaded list, which does no harm before
  // PaintWorld uploads again.
  _interface.Prepare(view);
  // Cut to the window, so a canvas that reaches beyond the edge gives a rectangle inside the
  // framebuffer. If nothing is left, the view keeps its default covered part.
  const Rect covered = _interface.Covered().Within({Vec2(0), size});
  if (!covered.IsEmpty()) {
    view.CoveredCorner = covered.Min;
    view.CoveredSize = covered.Size();
  }
  _culler.Collect(view, _list);
}

DrawCounts Presenter::Counts() const {
  const DrawCounts models = _list.Counts();
  const DrawCounts canvases = _interface.Counts();
  return {models.DrawCalls + canvases.DrawCalls, models.Triangles + canvases.Triangles};
}

}  // namespace kelvaro
