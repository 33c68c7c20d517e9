// Models: meshes composed from simple shapes in the content's files, and the palette they share.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/data/Json.h"

namespace kelvaro {

inline glm::u8vec4 ToBytes(Color colour) {
  return glm::clamp(colour, 0.0f, 1.0f) * 255.0f + 0.5f;
}

struct Vertex {
  Vec3 Position;
  Vec3 Normal;
  glm::u8vec4 Colour;
  std::uint8_t Joint;
  std::uint8_t Slot;
  /// 0 is lit like anything else, 255 shines at its full colour.
  std::uint8_t Glow;
};

struct Joint {
  std::string Name;
  /// An earlier joint, or -1.
  int Parent = -1;
  /// Where it turns, in the model's space at rest.
  Vec3 Pivot{0};
};

struct Model {
  static constexpr int MaxSlots = 4;
  static constexpr int MaxJoints = 16;

  std::string Name;
  std::vector<Vertex> Vertices;
  std::vector<std::uint32_t> Indices;
  std::vector<Joint> Joints;
  Bounds Box;
  /// The footprint of its contact shadow.
  std::optional<Bounds> Shadow;
  /// The yaw and pitch from which its icon is rendered.
  Vec2 IconView{-30, 22};
  /// The solid triangles come first in `Indices`, the see-through ones after them.
  std::size_t SolidIndexCount = 0;
  /// The lowest and highest point of each slot.
  std::array<Vec2, MaxSlots> SlotHeights{};

  /// -1 when there is none of that name.
  int FindJoint(std::string_view name) const;
  std::size_t TriangleCount() const { return Indices.size() / 3; }
  /// Works out the box, the slots' heights and the triangles' order from the vertices.
  void Complete();
};

class Models : public System {
 public:
  /// Reads the palette and every model file, and registers a template "Models/<name>" for each model.
  /// A mesh is built, and its record checked, when it is first asked for.
  static void Load();
  /// Builds every model now, so that a bad record stops the start.
  static void BuildAll();
  /// In the order of the files.
  static const std::vector<std::string>& Names();

  /// Models last as long as the world. Null when there is none of that name.
  static const Model* Find(std::string_view name);
  /// The model that a field of a content file names; a dangling name fails there.
  static const Model& Read(const Json& name);
  /// A palette name or "#rrggbb" or "#rrggbbaa".
  static Color ReadColor(const Json& color);
  /// Adds a model made in code.
  static const Model& Add(Model model);
  /// The model without the details below `tolerance` metres, to draw from afar.
  static Model Coarsened(const Model& model, float tolerance);

 private:
  static Models& Get() { return World::Use<Models>(); }

  std::map<std::string, Color, std::less<>> _palette;
  std::map<std::string, Json, std::less<>> _records;
  std::vector<std::string> _names;
  std::map<std::string, const Model*, std::less<>> _byName;
  std::vector<std::unique_ptr<Model>> _built;
};

}  // namespace kelvaro
