// The point of view. It looks along its node's forward axis.
#pragma once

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

 protected:
  void OnEnable() override { Main = this; }
};

}  // namespace kelvaro
