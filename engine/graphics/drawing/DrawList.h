// One picture of the world as plain data: what to draw, in which order, grouped for instancing.
#pragma once

#include <array>
#include <vector>

#include "engine/graphics/ModelRenderer.h"
#include "engine/graphics/drawing/Look.h"
#include "engine/graphics/drawing/View.h"

namespace kelvaro {

/// One placed copy of a mesh, laid out as the shaders read it.
struct Instance {
  std::array<Vec4, 3> Rows;
  std::array<glm::u8vec4, Model::MaxSlots> Tints;
  /// The row of the joint table that holds its pose. Row 0 is the rest pose.
  float Pose = 0;
  /// A bit for each slot that ignores the light.
  float UnlitSlots = 0;
  /// The height at which each slot is cut off, an outline's shift, or the size of a shadow in widths of its blur.
  Vec4 Extra{0};
};

/// In the order they are drawn.
enum class Pass : std::uint8_t {
  Solid,
  /// Solid, with slots cut off at a level.
  Liquid,
  Shadow,
  /// The solid triangles of slots with a see-through tint.
  Faded,
  /// The triangles that are modelled see-through.
  Glass,
  OutlineMask,
  Outline,
};

struct Batch {
  const Model* Mesh;
  Pass Kind;
  bool InHand;
  std::size_t FirstInstance;
  std::size_t InstanceCount;

  std::size_t FirstIndex() const;
  std::size_t IndexCount() const;
};

struct DrawCounts {
  std::size_t DrawCalls = 0;
  std::size_t Triangles = 0;
};

class DrawList {
 public:
  /// The top three rows of each joint's matrix.
  using Pose = std::array<Vec4, 3 * Model::MaxJoints>;

  explicit DrawList(const Look& look);

  void Begin(const View& view);
  /// `mesh` is the renderer's model or a coarser one.
  void Add(const ModelRenderer& renderer, const Model& mesh, const Mat4& matrix, float distance);
  /// Groups what was added: solid things from front to back, see-through ones from back to front.
  void Finish();

  const View& GetView() const { return _view; }
  const std::vector<Batch>& Batches() const { return _batches; }
  const std::vector<Instance>& Instances() const { return _instances; }
  const std::vector<Pose>& Poses() const { return _poses; }
  DrawCounts Counts() const;

 private:
  struct Entry {
    Batch Group;
    float Distance;
    std::size_t Added;
  };

  void Queue(Pass pass, const Model& mesh, bool inHand, const Instance& instance, float distance);
  float AddPose(const std::vector<Mat4>& joints);
  void AddShadow(const Bounds& footprint, const Mat4& matrix);
  void AddWireframe(const ModelRenderer& renderer, const Mat4& matrix, float distance);
  void AddOutline(const Model& mesh, bool inHand, Instance instance);

  Look _look;
  Model _cube;
  Model _square;
  View _view;
  std::vector<Entry> _entries;
  std::vector<Instance> _added;
  std::vector<Instance> _instances;
  std::vector<Batch> _batches;
  std::vector<Pose> _poses;
};

}  // namespace kelvaro
