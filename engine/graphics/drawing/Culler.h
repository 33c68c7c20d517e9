// Picks the renderers that a view shows, and for each a mesh no finer than can be seen.
#pragma once

#include <span>
#include <unordered_map>

#include "engine/graphics/drawing/DrawList.h"
#include "engine/graphics/drawing/ModelDetail.h"
#include "engine/graphics/drawing/OcclusionBuffer.h"

namespace kelvaro {

class Culler {
 public:
  explicit Culler(const Look& look) : _look(look) {}

  /// Calls `BeforeDraw` on what is seen, and fills `list` with it. The list refers to meshes that this owns.
  void Collect(const View& view, DrawList& list);

 private:
  struct Seen {
    ModelRenderer* Renderer;
    ModelDetail* Detail;
    /// In the model's space, with room for its poses and its shadow.
    Bounds Reach;
    float Scale;
    float Radius;
    /// To its centre, and to the nearest it comes.
    float Distance;
    float Gap;
    /// Null when it is too small to draw.
    const Model* Mesh = nullptr;
  };

  void FindInFrustum(const View& view);
  void DropHidden(const View& view);
  void AddOccluder(const Seen& seen, const Mat4& viewMatrix);
  /// Gives the number of triangles. `coarseness` multiplies the look's angles.
  std::size_t ChooseMeshes(float coarseness);
  static void ShareMeshes(std::span<Seen> copies);

  Look _look;
  std::unordered_map<const Model*, ModelDetail> _details;
  OcclusionBuffer _occlusion;
  std::vector<Seen> _seen;
};

}  // namespace kelvaro
