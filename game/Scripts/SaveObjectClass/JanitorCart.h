// The cleaner's station, and the bin into which the player throws boxes.
#pragma once

#include "engine/graphics/Outline.h"
#include "game/Scripts/NPC/Purifier.h"
#include "game/Scripts/SaveObjectClass/StockClerkClass.h"

namespace kelvaro {

class JanitorCart : public StockClerkClass {
 public:
  Handle<Outline> _Outline;
  Handle<Purifier> _Purifier;

  /// A tool starts, and stops, aiming at it.
  void OnInteract() { _Outline->SetEnabled(true); }
  void OnCancelInteract() { _Outline->SetEnabled(false); }

 private:
  bool Employ(Node& worker) override;
};

}  // namespace kelvaro
