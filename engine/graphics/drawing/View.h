// A point of view and its lens.
#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace kelvaro {

class Camera;

struct View {
  Vec3 Eye{0};
  Quat Rotation = NoRotation;
  /// Vertical, in degrees.
  float FieldOfView = 60;
  float Near = 0.08f;
  float Far = 150;
  /// The picture's size in pixels.
  Vec2i Size{1};
  /// A part of the picture that the interface will hide, in pixels from the bottom left corner.
  Vec2i CoveredCorner{0};
  Vec2i CoveredSize{0};

  static View Through(const Camera& camera, Vec2i size);
  /// Looks at `points` from a yaw (0 is in front of them, on +z) and a pitch, so that they just fill the picture.
  static View Framing(const std::vector<Vec3>& points, Vec2 angles, Vec2i size);

  /// From the world to clip space.
  Mat4 Matrix() const;
  /// How many pixels a metre covers at a distance of one metre.
  float PixelsPerMetre() const;
};

}  // namespace kelvaro
