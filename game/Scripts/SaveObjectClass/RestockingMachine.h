// A shop's staff station, where its clerk is hired and fetches goods.
#pragma once

#include "game/Scripts/NPC/StockClerk.h"
#include "game/Scripts/SaveObjectClass/StockClerkClass.h"

namespace kelvaro {

class RestockingMachine : public StockClerkClass {
 public:
  Handle<StockClerk> _StockClerk;

 private:
  bool Employ(Node& worker) override {
    _StockClerk = worker.Get<StockClerk>();
    if (_StockClerk) _StockClerk->Play(*this);
    return _StockClerk != nullptr;
  }
};

}  // namespace kelvaro
