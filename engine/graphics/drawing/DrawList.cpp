/*
 * Turns renderers into instances and batches in three steps: `Begin` resets the lists, `Add`
 * queues one entry per pass a thing needs, and `Finish` sorts the entries and joins those that
 * share mesh, pass and hand. Entries hold an index into `_added`, and `Finish` copies the
 * instances from there into drawing order. The batches are complete only after `Finish`, and they
 * point to meshes owned elsewhere or to the list's own cube and square.
 */
#include "engine/graphics/drawing/DrawList.h"

#include <algorithm>
#include <glm/gtc/matrix_access.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <tuple>

#include "engine/graphics/modelling/Shapes.h"

namespace kelvaro {
namespace {

/// An outline is the silhouette drawn again, shifted in this many directions.
constexpr int OutlineShifts = 8;
/// How far below the shadows' height a thing may stand and still have one.
constexpr float ShadowSink = 0.1f;
/// The share of a shadow's soft edge that lies outside the footprint.
constexpr float ShadowSpread = 0.75f;

Model WhiteModel(const Surface& surface) {
  Model model{.Indices = surface.Indices};
  for (const auto& [position, normal] : surface.Points) model.Vertices.push_back({position, normal, ToBytes(Color(1))});
  model.Complete();
  return model;
}

// Leaves out the fourth row, which is 0, 0, 0, 1 for any matrix that only moves, turns and scales.
// The tint goes to slot 0, and the other slots start at zero.
Instance Placed(const Mat4& matrix, Color tint = Color(1)) {
  return {{glm::row(matrix, 0), glm::row(matrix, 1), glm::row(matrix, 2)}, {ToBytes(tint)}};
}

bool IsBlended(Pass pass) {
  return pass == Pass::Faded || pass == Pass::Glass;
}

}  // namespace

std::size_t Batch::FirstIndex() const {
  return Kind == Pass::Glass ? Mesh->SolidIndexCount : 0;
}

// The solid indices come first in a mesh. With 300 indices of which 240 are solid, the solid
// passes draw the first 240, glass the last 60, and shadows and outlines all 300.
std::size_t Batch::IndexCount() const {
  const bool solidOnly = Kind == Pass::Solid || Kind == Pass::Liquid || Kind == Pass::Faded;
  return (solidOnly ? Mesh->SolidIndexCount : Mesh->Indices.size()) - FirstIndex();
}

DrawList::DrawList(const Look& look)
    : _look(look), _cube(WhiteModel(Shapes::Box(Vec3(1), 0, 0))), _square(WhiteModel(Shapes::Quad(Vec2(1)))) {}

void DrawList::Begin(const View& view) {
  _view = view;
  _entries.clear();
  _added.clear();
  _poses.clear();
  // Takes row 0 for the rest pose, which every instance without joints points to by default.
  AddPose({});
}

void DrawList::Add(const ModelRenderer& renderer, const Model& mesh, const Mat4& matrix, float distance) {
  if (renderer.Materials[0].Shader == Shading::Wireframe) return AddWireframe(renderer, matrix, distance);

  const Model& model = renderer.GetModel();
  Instance instance = Placed(matrix);
  if (!renderer.JointMatrices.empty()) instance.Pose = AddPose(renderer.JointMatrices);
  // A level above the model's top, so no slot is cut off unless the loop below lowers it.
  instance.Extra = Vec4(model.Box.Max.y + 1);
  bool liquid = false;
  bool faded = false;
  for (std::size_t slot = 0; slot < Model::MaxSlots; ++slot) {
    const Material& material = renderer.Materials[slot];
    const Vec2 heights = model.SlotHeights[slot];
    instance.Tints[slot] = ToBytes(material.Tint);
    // A slot whose lowest height is above its highest has no extent, and must not mark the thing
    // as liquid or faded.
    if (heights.x > heights.y) continue;
    // Each slot has its own bit: slots 0 and 2 give 1 + 4 = 5.
    if (material.Shader == Shading::Unlit) instance.UnlitSlots += static_cast<float>(1 << slot);
    // At full progress nothing of the slot is left. An alpha of 0 does not count as faded further
    // down.
    if (material.Shader == Shading::Liquid && material.Progress >= 1) instance.Tints[slot].a = 0;
    if (material.Shader == Shading::Liquid && material.Progress > 0) {
      liquid = true;
      // The level sinks from the slot's top to its bottom: from 0.2 to 1.0 high, a progress of
      // 0.25 cuts at 0.8.
      instance.Extra[static_cast<int>(slot)] = glm::mix(heights.y, heights.x, material.Progress);
    }
    faded = faded || (instance.Tints[slot].a > 0 && instance.Tints[slot].a < 255);
  }

  Queue(liquid ? Pass::Liquid : Pass::Solid, mesh, renderer.InHand, instance, distance);
  // Queued without asking whether the mesh has any glass, since `Queue` drops a batch with no
  // indices.
  Queue(Pass::Glass, mesh, renderer.InHand, instance, distance);
  if (faded) Queue(Pass::Faded, mesh, renderer.InHand, instance, distance);
  if (model.Shadow && !renderer.InHand && !faded) AddShadow(*model.Shadow, matrix);
  if (renderer.Outlined) AddOutline(mesh, renderer.InHand, instance);
}

void DrawList::Finish() {
  const auto group = [](const Entry& entry) {
    return std::tuple(entry.Group.InHand, entry.Group.Kind, reinterpret_cast<std::uintptr_t>(entry.Group.Mesh));
  };
  // The first sort makes the instances of each group contiguous, as instancing needs, and puts the
  // one to draw first at the group's front.
  std::ranges::sort(_entries, {}, [&](const Entry& entry) { return std::pair(group(entry), entry.Distance); });

  std::vector<Entry> leaders;
  _instances.clear();
  for (const Entry& entry : _entries) {
    if (leaders.empty() || group(leaders.back()) != group(entry)) {
      leaders.emplace_back(entry).Group.FirstInstance = _instances.size();
    }
    ++leaders.back().Group.InstanceCount;
    _instances.push_back(_added[entry.Added]);
  }

  // The second sort orders whole groups by their leader, so things in the hand come after the
  // world and passes keep their order. Equal distances, such as the 0 of shadows and outlines,
  // fall back on the order of adding.
  std::ranges::sort(leaders, {}, [](const Entry& entry) {
    return std::tuple(entry.Group.InHand, entry.Group.Kind, entry.Distance, entry.Added);
  });
  _batches.clear();
  for (const Entry& leader : leaders) _batches.push_back(leader.Group);
}

DrawCounts DrawList::Counts() const {
  DrawCounts counts{.DrawCalls = _batches.size()};
  for (const Batch& batch : _batches) counts.Triangles += batch.IndexCount() / 3 * batch.InstanceCount;
  return counts;
}

void DrawList::Queue(Pass pass, const Model& mesh, bool inHand, const Instance& instance, float distance) {
  const Batch group{&mesh, pass, inHand, 0, 0};
  if (group.IndexCount() == 0) return;
  // The sort is ascending, so blended things at 2 and 5 become -2 and -5 and the farther one is
  // drawn first. The index is taken before the push below and so names the instance about to be
  // added.
  _entries.push_back({group, IsBlended(pass) ? -distance : distance, _added.size()});
  _added.push_back(instance);
}

// Fills the whole row of the table, with the identity for joints the model lacks. Joints past
// `MaxJoints` are left out.
float DrawList::AddPose(const std::vector<Mat4>& joints) {
  Pose& pose = _poses.emplace_back();
  for (std::size_t joint = 0; joint < Model::MaxJoints; ++joint) {
    std::ranges::copy(Placed(joint < joints.size() ? joints[joint] : Mat4(1)).Rows, &pose[joint * 3]);
  }
  return static_cast<float>(_poses.size() - 1);
}

void DrawList::AddShadow(const Bounds& footprint, const Mat4& matrix) {
  const Vec3 center = matrix * Vec4(footprint.Center(), 1);
  const float height = center.y - _look.ShadowFloor;
  const Vec2 size{footprint.Size().x * glm::length(matrix[0]), footprint.Size().z * glm::length(matrix[2])};
  // The soft edge may take at most half of the shorter side. A footprint of 1 by 0.4 cuts a blur
  // of 0.3 to 0.2, which makes the square 1.3 by 0.7 and `Extra` 6.5 by 3.5.
  const float blur = std::min({_look.ShadowBlur, size.x / 2, size.y / 2});
  // Turning away a blur of 0 also protects the division further down.
  if (height < -ShadowSink || height >= _look.ShadowReach || blur <= 0) return;

  const Vec2 outer = size + 2 * blur * ShadowSpread;
  // Only the turn about the vertical is kept, so the shadow lies flat under a tilted thing.
  const Mat4 flat =
      glm::translate(Mat4(1), {center.x, _look.ShadowFloor, center.z}) * glm::mat4_cast(Yaw(YawOf(matrix[2])));
  const float strength = 1 - std::max(height, 0.0f) / _look.ShadowReach;
  Instance shadow = Placed(glm::scale(flat, {outer.x, 1, outer.y}), _look.ShadowColour * Color(1, 1, 1, strength));
  shadow.Extra = Vec4(outer / blur, 0, 0);
  Queue(Pass::Shadow, _square, false, shadow, 0);
}

// Draws the box as twelve stretched cubes, four along each axis. `side` is 0 along the beam and -1
// or 1 across it, so a beam gets the box's length in its own direction and bare thickness in the
// others. The added thickness lets beams meet at the corners.
void DrawList::AddWireframe(const ModelRenderer& renderer, const Mat4& matrix, float distance) {
  const Bounds& box = renderer.GetModel().Box;
  const Vec3 scale{glm::length(matrix[0]), glm::length(matrix[1]), glm::length(matrix[2])};
  // The matrix scales the beams again, so dividing first gives wires of one width at any scale.
  // The lower limit prevents a division by zero.
  const Vec3 thickness = _look.WireWidth / glm::max(scale, 1e-4f);
  for (int axis = 0; axis < 3; ++axis) {
    for (const Vec2 corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)}) {
      Vec3 side(0);
      side[(axis + 1) % 3] = corner.x;
      side[(axis + 2) % 3] = corner.y;
      const Vec3 size = thickness + (1.0f - glm::abs(side)) * box.Size();
      Instance beam = Placed(glm::scale(glm::translate(matrix, box.Center() + side * box.Size() / 2.0f), size),
                             renderer.Materials[0].WireframeColour);
      beam.UnlitSlots = 1;
      Queue(beam.Tints[0].a < 255 ? Pass::Faded : Pass::Solid, _cube, renderer.InHand, beam, distance);
    }
  }
}

// Takes the instance by value because `Extra` is overwritten: 0 for the unshifted mask, then one
// shift for each direction.
void DrawList::AddOutline(const Model& mesh, bool inHand, Instance instance) {
  instance.Extra = Vec4(0);
  Queue(Pass::OutlineMask, mesh, inHand, instance, 0);
  // Clip space is 2 high and 2 wide whatever the picture's shape, so x is corrected by the aspect.
  // At 1920 by 1080 a width of 0.005 gives 0.005625 and 0.01, which is 5.4 pixels both ways.
  const Vec2 reach = 2 * _look.OutlineWidth * static_cast<float>(_view.Size.y) / Vec2(_view.Size);
  for (int shift = 0; shift < OutlineShifts; ++shift) {
    const float angle = glm::two_pi<float>() * static_cast<float>(shift) / OutlineShifts;
    instance.Extra = Vec4(reach * Vec2(std::cos(angle), std::sin(angle)), 0, 0);
    Queue(Pass::Outline, mesh, inHand, instance, 0);
  }
}

}  // namespace kelvaro
