// Turns the shape that a part describes into triangles, as few as its size allows.
#pragma once

#include <string_view>

#include "engine/data/Json.h"
#include "engine/graphics/modelling/Surface.h"

namespace kelvaro {

struct Tessellation {
  /// How much the part is enlarged on its way into the model.
  float Scale = 1;
  /// How far, in metres, the mesh may stray from the full one.
  float Tolerance = 0;
};

bool IsShapeName(std::string_view field);
/// `shape` is the part's field that `IsShapeName` accepts.
Surface ReadShape(std::string_view shape, const Json& part, Tessellation tessellation);

}  // namespace kelvaro
