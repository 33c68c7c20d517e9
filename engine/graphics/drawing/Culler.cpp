/*
 * Narrows the running renderers down in steps: those in the view's frustum, then those not hidden
 * behind large faces, then those big enough to draw, each with a mesh. `Collect` runs the steps in
 * a fixed order over `_seen`, which is rebuilt for each view and refers to details kept in
 * `_details` from one view to the next. What remains is posed and then handed to the draw list.
 */
#include "engine/graphics/drawing/Culler.h"

#include <algorithm>
#include <array>
#include <glm/gtc/matrix_access.hpp>

#include "engine/core/Log.h"

namespace kelvaro {
namespace {

/// How far a pose may take a model outside its box at rest, as a share of its height.
constexpr float PoseReach = 0.3f;
/// A face's area over its distance squared, below which it is not worth hiding things behind.
constexpr float SmallestOccluder = 0.001f;
/// A second mesh of one model has to save this many triangles to be worth its draw call.
constexpr std::size_t DrawCallInTriangles = 800;
/// Tried in turn until the view fits the budget.
constexpr std::array Coarsenesses{1.0f, 1.4f, 2.0f, 2.8f, 4.0f};

// A clip space point is inside when x, y and z each lie from -w to w, so each plane is the w row
// plus or minus one other row. The planes are not of unit length, which is enough for a test of
// sign.
std::array<Vec4, 6> FrustumPlanes(const Mat4& viewMatrix) {
  std::array<Vec4, 6> planes;
  for (int i = 0; Vec4 & plane : planes) {
    plane = glm::row(viewMatrix, 3) + glm::row(viewMatrix, i / 2) * (i % 2 == 0 ? 1.0f : -1.0f);
    ++i;
  }
  return planes;
}

// A jointed model 2 high gets a margin of 0.6 on every side. The shadow counts too, or it would
// vanish as soon as the model itself left the view.
Bounds ReachOf(const Model& model, float shadowBlur) {
  Bounds reach = model.Box;
  if (model.Shadow) {
    reach.Include(model.Shadow->Min - Flat(Vec3(shadowBlur)));
    reach.Include(model.Shadow->Max + Flat(Vec3(shadowBlur)));
  }
  const float margin = model.Joints.empty() ? 0 : model.Box.Size().y * PoseReach;
  return {reach.Min - margin, reach.Max + margin};
}

// Liquid is left out because its slots may be cut off at a level, which would open a view of what
// is behind.
bool IsSolid(const Material& material) {
  return material.Tint.a >= 1 && (material.Shader == Shading::Lit || material.Shader == Shading::Unlit);
}

/// The leading stretch of `items` that agrees on `key`.
template <class T, class Key>
std::span<T> FirstRun(std::span<T> items, Key key) {
  // Only neighbours are compared, so items with equal keys must already stand together. An empty
  // span gives an empty run.
  return {items.begin(), std::ranges::find_if(items, [&](const T& item) { return item.*key != items[0].*key; })};
}

}  // namespace

void Culler::Collect(const View& view, DrawList& list) {
  FindInFrustum(view);
  DropHidden(view);
  // Brings the copies of a model together, nearest first. `ChooseMeshes` and `ShareMeshes` rely on
  // both.
  std::ranges::sort(
      _seen, {}, [](const Seen& seen) { return std::pair(reinterpret_cast<std::uintptr_t>(seen.Detail), seen.Gap); });
  // A narrow lens brings far things near.
  const float zoom = std::max(View().FieldOfView / view.FieldOfView, 1.0f);
  // At half the default field of view the zoom is 2, so the first try uses 0.5 and things get the
  // detail of half their distance. If even the last try is over budget, its meshes are used as
  // they are.
  for (const float coarseness : Coarsenesses) {
    if (ChooseMeshes(coarseness / zoom) <= static_cast<std::size_t>(_look.TriangleBudget)) break;
  }
  // Has to come before the loops below, since the last one dereferences `Mesh`.
  std::erase_if(_seen, [](const Seen& seen) { return !seen.Mesh; });

  // Posing a character moves what it holds, so all are posed before any is placed.
  for (const Seen& seen : _seen) Log::Guard("posing", seen.Renderer->BeforeDraw);
  list.Begin(view);
  // The matrix is asked for again because posing may have moved the node. The distance is still
  // the one from before.
  for (const Seen& seen : _seen) list.Add(*seen.Renderer, *seen.Mesh, seen.Renderer->GetNode().Matrix(), seen.Distance);
  list.Finish();
}

// Tests a box along the world's axes that encloses the turned model. A thing is dropped only when
// that box lies wholly outside one plane, so a few near the frustum's corners get through unseen.
void Culler::FindInFrustum(const View& view) {
  const std::array<Vec4, 6> planes = FrustumPlanes(view.Matrix());
  _seen.clear();
  for (ModelRenderer* renderer : ModelRenderer::Running()) {
    const Model& model = renderer->GetModel();
    const Mat4& matrix = renderer->GetNode().Matrix();
    const Bounds reach = ReachOf(model, _look.ShadowBlur);
    const Vec4 center = matrix * Vec4(reach.Center(), 1);
    // With the signs gone, the columns add up to the furthest reach along each world axis: a box 4
    // wide and 1 deep, turned a quarter round, gets half extents of 0.5 and 2.
    const Vec3 extent = glm::mat3(glm::abs(matrix[0]), glm::abs(matrix[1]), glm::abs(matrix[2])) * reach.Size() / 2.0f;
    const auto isInside = [&](Vec4 plane) {
      return glm::dot(plane, center) + glm::dot(glm::abs(Vec3(plane)), extent) >= 0;
    };
    if (!std::ranges::all_of(planes, isInside)) continue;

    const Vec3 offset = Vec3(center) - view.Eye;
    // A model's detail is built once and found by address, so the model must stay in place while
    // this culler lives. Entries of an unordered_map do not move, which keeps the pointer good as
    // others are added. `Gap` is 0 when the eye is inside the box.
    _seen.push_back({.Renderer = renderer,
                     .Detail = &_details.try_emplace(&model, model).first->second,
                     .Reach = reach,
                     .Scale = std::max({glm::length(matrix[0]), glm::length(matrix[1]), glm::length(matrix[2])}),
                     .Radius = glm::length(extent),
                     .Distance = glm::length(offset),
                     .Gap = glm::length(glm::max(glm::abs(offset) - extent, 0.0f))});
  }
}

void Culler::DropHidden(const View& view) {
  const Mat4 viewMatrix = view.Matrix();
  _occlusion.Clear(view.Near);
  _occlusion.Block(Vec2(view.CoveredCorner) / Vec2(view.Size),
                   Vec2(view.CoveredCorner + view.CoveredSize) / Vec2(view.Size));
  // Every occluder goes in before the first question is asked, so the order of `_seen` does not
  // matter here.
  for (const Seen& seen : _seen) AddOccluder(seen, viewMatrix);
  std::erase_if(_seen, [&](const Seen& seen) {
    const ModelRenderer& renderer = *seen.Renderer;
    return !renderer.InHand && _occlusion.Hides(seen.Reach, viewMatrix * renderer.GetNode().Matrix());
  });
}

void Culler::AddOccluder(const Seen& seen, const Mat4& viewMatrix) {
  const ModelRenderer& renderer = *seen.Renderer;
  if (seen.Detail->LargeFaces().empty() || renderer.Materials[0].Shader == Shading::Wireframe) return;
  const Mat4 toClip = viewMatrix * renderer.GetNode().Matrix();
  for (const auto& [corners, area, slot] : seen.Detail->LargeFaces()) {
    // The faces come largest first, so the rest would fail as well. At scale 1, a face of area 1
    // counts up to a gap of about 31.
    if (area * seen.Scale * seen.Scale < SmallestOccluder * seen.Gap * seen.Gap) break;
    if (!IsSolid(renderer.Materials[slot])) continue;
    _occlusion.Add({toClip * Vec4(corners[0], 1), toClip * Vec4(corners[1], 1), toClip * Vec4(corners[2], 1)});
  }
}

std::size_t Culler::ChooseMeshes(float coarseness) {
  for (Seen& seen : _seen) {
    const float range = seen.Gap * coarseness;
    const bool visible = seen.Radius > _look.SmallestSeen * range;
    // An angle times a distance is a length in the world, and dividing by the scale takes it to
    // the model's space. An error of 0.001 at a gap of 10, with coarseness 2 and scale 2, allows
    // 0.01.
    seen.Mesh = visible ? &seen.Detail->Mesh(_look.DetailError * range / seen.Scale) : nullptr;
  }
  for (std::span rest(_seen); !rest.empty();) {
    const std::span copies = FirstRun(rest, &Seen::Detail);
    ShareMeshes(copies);
    rest = rest.subspan(copies.size());
  }

  std::size_t triangles = 0;
  for (const Seen& seen : _seen) triangles += seen.Mesh ? seen.Mesh->TriangleCount() : 0;
  return triangles;
}

// Goes from the nearest copies outwards and switches to a run's own mesh only if that saves enough
// over all copies still left. From 500 to 400 triangles, 10 copies give 4000 + 800 < 5000 and
// switch, while 7 give 2800 + 800 > 3500 and keep the finer mesh. Copies too small to draw stay
// null.
void Culler::ShareMeshes(std::span<Seen> copies) {
  const Model* finer = nullptr;
  while (!copies.empty()) {
    const std::span run = FirstRun(copies, &Seen::Mesh);
    const Model* own = run[0].Mesh;
    if (own) {
      const auto cost = [&](const Model* mesh) { return mesh->TriangleCount() * copies.size(); };
      if (!finer || cost(own) + DrawCallInTriangles < cost(finer)) finer = own;
      for (Seen& seen : run) seen.Mesh = finer;
    }
    copies = copies.subspan(run.size());
  }
}

}  // namespace kelvaro
