// Fades, and opens or closes to touches, everything at and below its node.
#pragma once

#include "engine/core/Node.h"

namespace kelvaro {

class CanvasGroup : public Component {
 public:
  float Alpha = 1;
  /// While false, touches and keys pass through to whatever is behind.
  bool BlocksRaycasts = true;
};

}  // namespace kelvaro
