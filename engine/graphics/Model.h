// Models: meshes composed from simple shapes in the content's files, and the palette they share.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/data/Json.h"

namespace kelvaro {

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
};

class Models : public System {
 public:
  /// Reads the palette and every model file, and registers a template "Models/<name>" for each model.
  static void Load();

  /// Models last as long as the world. Null when there is none of that name.
  static const Model* Find(std::string_view name);
  /// The model that a field of a content file names; a dangling name fails there.
  static const Model& Read(const Json& name);
  /// A palette name or "#rrggbb" or "#rrggbbaa".
  static Color ReadColor(const Json& color);
  /// Adds a model made in code.
  static const Model& Add(Model model);
};

}  // namespace kelvaro
