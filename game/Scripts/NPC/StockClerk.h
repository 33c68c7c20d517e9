// The base of the clerks that are hired at a shop's station.
#pragma once

#include "engine/core/Node.h"

namespace kelvaro {

class RestockingMachine;

class StockClerk : public Component {
 public:
  /// Starts work for `machine`, or starts it over.
  virtual void Play(RestockingMachine& /*machine*/) {}
};

}  // namespace kelvaro
