// The press effect of the button on the same node.
#pragma once

#include "engine/core/Tween.h"
#include "engine/ui/RectTransform.h"

namespace kelvaro {

class ButtonInteraction : public Component {
 public:
  /// The button's own rectangle when not set.
  Handle<RectTransform> TargetRectTransform;
  bool IsZoom = false;
  float ZoomSize = 0;
  float ZoomTime = 0;

 private:
  void OnStart() override;
  void ZoomTo(float scale);

  Tween _zoom;
};

}  // namespace kelvaro
