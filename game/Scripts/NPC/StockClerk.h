// The base of the clerks that are hired at a shop's station.
#pragma once

#include "game/Scripts/NPC/Worker.h"

namespace kelvaro {

class RestockingMachine;

class StockClerk : public Worker {
 public:
  /// Starts work for `machine`, or starts it over.
  virtual void Play(RestockingMachine& /*machine*/) {}
};

}  // namespace kelvaro
