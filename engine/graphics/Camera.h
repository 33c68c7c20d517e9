// The point of view. It looks along its node's forward axis.
#pragma once

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"

namespace kelvaro {

class Camera : public Component {
 public:
  /// The camera enabled last.
  static inline Handle<Camera> Main;

  /// Vertical, in degrees.
  float FieldOfView = 60;
  float Near = 0.08f;
  float Far = 150;
  /// How near anything solid may come to the eye, from any side; 0 when nothing keeps it away. A view that sits in a
  /// body draws its near plane in far enough that no corner of it reaches past this, however wide the screen.
  float Clearance = 0;

  /// The near plane's distance on a screen of this width over height.
  float NearPlane(float aspect) const {
    if (Clearance <= 0) return Near;
    const float slope = std::tan(glm::radians(FieldOfView) / 2);
    const float cornerReach = std::sqrt(1 + slope * slope * (1 + aspect * aspect));
    return std::min(Near, Clearance / cornerReach);
  }

 protected:
  void OnEnable() override { Main = this; }
};

}  // namespace kelvaro
