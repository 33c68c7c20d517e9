// Draws lists of models. It keeps their meshes, so it must not outlive the world that owns them.
#pragma once

#include <map>
#include <unordered_map>

#include "engine/backend/GlMesh.h"
#include "engine/backend/GlProgram.h"
#include "engine/graphics/Bitmap.h"
#include "engine/graphics/drawing/DrawList.h"

namespace kelvaro {

/// Each call sets all the GL state it needs, and leaves depth and stencil tests, culling and blending off.
class ModelPainter {
 public:
  explicit ModelPainter(const Look& look);
  ModelPainter(const ModelPainter&) = delete;
  ModelPainter& operator=(const ModelPainter&) = delete;
  ~ModelPainter();

  /// Clears the framebuffer in use and draws all but what is in hand. The depth buffer stays, for signs in the world.
  void PaintWorld(const DrawList& list, Color background);
  /// Draws what is in hand over it. Follows `PaintWorld` of the same list.
  void PaintHand(const DrawList& list);

  /// The model alone, filling a transparent picture, from its own point of view or from a yaw and a pitch.
  Bitmap Icon(const Model& model, Vec2i size) { return Icon(model, size, model.IconView); }
  Bitmap Icon(const Model& model, Vec2i size, Vec2 angles);

 private:
  void Upload(const DrawList& list);
  void Paint(const DrawList& list, bool inHand);
  void UseProgram(Pass pass, bool jointed, const View& view);

  Look _look;
  std::map<std::pair<Pass, bool>, GlProgram> _programs;
  std::unordered_map<const Model*, GlMesh> _meshes;
  unsigned _instances = 0;
  unsigned _poses = 0;
  const DrawList* _uploaded = nullptr;
  DrawList _iconList;
};

}  // namespace kelvaro
