// What the machines and the counter of the fast-food kitchen have in common.
#pragma once

#include "engine/graphics/Outline.h"
#include "game/Scripts/SaveObjectClass/SaveObjectClass.h"

namespace kelvaro {

class KitchenFixture : public SaveObjectClass {
 public:
  /// Switched on by the tool or the plate that aims at it.
  Handle<Outline> _Outline;
  /// The clerk that claimed it. This claim does not lapse.
  Handle<Node> StockClerkTarget;
};

}  // namespace kelvaro
