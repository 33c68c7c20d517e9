// How one slot of a model is painted.
#pragma once

#include <string_view>

#include "engine/core/Math.h"

namespace kelvaro {

enum class Shading {
  Lit,
  Unlit,
  /// Only the edges of the model's box, in "_WireframeColour".
  Wireframe,
  /// Lit, and cut off from the top of its slot: a "_Progress" of 0 shows all of it, 1 none.
  Liquid,
};

/// A plain value: each renderer holds copies of its own, so changing one never shows on another object.
struct Material {
  /// Multiplies the model's own colours. An opacity below 1 makes the slot see-through.
  Color Tint{1};
  Shading Shader = Shading::Lit;
  Color WireframeColour{1};
  float Progress = 0;

  /// Shader properties by name. An unknown name is logged as a fault.
  void SetColor(std::string_view property, Color value);
  void SetFloat(std::string_view property, float value);

  bool operator==(const Material&) const = default;
};

}  // namespace kelvaro
