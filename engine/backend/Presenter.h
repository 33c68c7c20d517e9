// Draws whole frames of the current world. Make it after the world's content is loaded, and end it before the world.
#pragma once

#include "engine/backend/InterfaceRenderer.h"
#include "engine/backend/ModelPainter.h"
#include "engine/graphics/drawing/Culler.h"

namespace kelvaro {

class Presenter {
 public:
  Presenter();

  /// Into the framebuffer in use, through the main camera.
  void Draw(Vec2i size);
  /// The first half of `Draw`: works out what the frame holds.
  void Compose(Vec2i size);
  /// Of the frame composed last, models and interface together.
  DrawCounts Counts() const;

 private:
  Look _look;
  Culler _culler;
  DrawList _list;
  ModelPainter _models;
  InterfaceRenderer _interface{_models};
};

}  // namespace kelvaro
