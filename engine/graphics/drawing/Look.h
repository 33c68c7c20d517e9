// The light, haze, shadows and highlight that every picture shares, from look.json.
#pragma once

#include "engine/core/Math.h"

namespace kelvaro {

struct Look {
  /// What shows where nothing is drawn.
  Color Sky;
  /// The ambient light on faces that look up, and on those that look down.
  Vec3 SkyLight;
  Vec3 GroundLight;
  Vec3 SunLight;
  Vec3 ToSun;
  /// A weaker light from the other side, without which things in the shade would look flat.
  Vec3 FillLight;
  Vec3 ToFill;
  /// How much a colour deepens in the shade, where plain darkening would turn a pastel grey.
  float Richness;
  /// The brightening of faces seen edge on, and of those that catch the sun.
  float Rim;
  float Sheen;

  Color HazeColour;
  /// The share of haze that each metre adds.
  float HazePerMetre;

  Color ShadowColour;
  /// The width of a contact shadow's soft edge.
  float ShadowBlur;
  /// The height at which contact shadows lie.
  float ShadowFloor;
  /// A thing this far above the floor has no shadow left.
  float ShadowReach;

  Color OutlineColour;
  /// As a share of the picture's height.
  float OutlineWidth;
  float WireWidth;

  /// How far a coarser mesh may stray from the full one, as an angle in radians.
  float DetailError;
  /// A thing whose radius covers a smaller angle is not drawn.
  float SmallestSeen;
  /// In a view with more triangles than this, both angles grow.
  int TriangleBudget;

  /// Needs the palette.
  static Look Load();
};

}  // namespace kelvaro
