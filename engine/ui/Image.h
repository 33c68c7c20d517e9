// A picture, a shape of the theme or a plain colour in the node's rectangle.
#pragma once

#include "engine/core/Node.h"
#include "engine/graphics/Sprite.h"

namespace kelvaro {

/// Shapes fill the rectangle; other pictures keep their proportions within it.
class Image : public Component {
 public:
  /// With none, nothing is drawn. "shape:Plain" is a flat rectangle.
  Sprite Picture;
  Color Tint{1};
  /// The share that is drawn, from the left.
  float FillAmount = 1;
  /// Catches touches, for the nearest control at or above its node or for nobody.
  bool BlocksRaycasts = true;
};

}  // namespace kelvaro
