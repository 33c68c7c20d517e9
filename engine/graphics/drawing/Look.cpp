/*
 * Builds the shared look from look.json in one go, reading colours through `Models::ReadColor` and
 * bringing directions to length 1. The result is a plain value that `Culler` and `DrawList` copy
 * when they are made, so loading again does not change those already there.
 */
#include "engine/graphics/drawing/Look.h"

#include "engine/data/ContentFiles.h"
#include "engine/graphics/Model.h"

namespace kelvaro {
namespace {

// A zero vector has no direction, and normalising it would divide by zero.
Vec3 ReadDirection(const Json& json) {
  if (IsZero(json.As<Vec3>())) json.Fail("expected a direction");
  return glm::normalize(json.As<Vec3>());
}

}  // namespace

// The lower limits of the shadow's blur and reach stay above zero because `DrawList` divides by
// both.
Look Look::Load() {
  const Json file = ContentFiles::Read("look.json");
  const Json light = file["light"];
  const Json shadow = file["shadow"];
  return {
      .Sky = Models::ReadColor(file["sky"]),
      .SkyLight = light["sky"].As<Vec3>(),
      .GroundLight = light["ground"].As<Vec3>(),
      .SunLight = light["sun"].As<Vec3>(),
      .ToSun = ReadDirection(light["toSun"]),
      .FillLight = light["fill"].As<Vec3>(),
      .ToFill = ReadDirection(light["toFill"]),
      .Richness = light["richness"].Between(0.0f, 4.0f),
      .Rim = light["rim"].Between(0.0f, 1.0f),
      .Sheen = light["sheen"].Between(0.0f, 1.0f),
      .HazeColour = Models::ReadColor(file["haze"]["color"]),
      .HazePerMetre = file["haze"]["perMetre"].Between(0.0f, 0.1f),
      .ShadowColour = Models::ReadColor(shadow["color"]),
      .ShadowBlur = shadow["blur"].Between(0.01f, 2.0f),
      .ShadowFloor = shadow["floor"].As<float>(),
      .ShadowReach = shadow["reach"].Between(0.1f, 10.0f),
      .OutlineColour = Models::ReadColor(file["outline"]["color"]),
      .OutlineWidth = file["outline"]["width"].Between(0.0f, 0.05f),
      .WireWidth = file["wireWidth"].Between(0.001f, 1.0f),
      .DetailError = file["detail"]["error"].Between(0.0f, 0.1f),
      .SmallestSeen = file["detail"]["smallest"].Between(0.0f, 0.1f),
      .TriangleBudget = file["detail"]["triangles"].Between(1000, 100'000'000),
  };
}

}  // namespace kelvaro
