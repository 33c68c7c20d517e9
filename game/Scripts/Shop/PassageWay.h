// The courier's way into the store and out again.
#pragma once

#include "engine/core/Node.h"

namespace kelvaro {

class PassageWay : public Component {
 public:
  static inline Handle<PassageWay> Instance;

  Handle<Node> EnterPoint_1;
  Handle<Node> EnterPoint_2;
  Handle<Node> ExitPoint_1;
  Handle<Node> ExitPoint_2;
  /// Where the courier waits.
  Handle<Node> CourierPoint_Root;
  /// The delivery point inside the store.
  Handle<Node> CourierPoint_Shop;

 private:
  void OnCreate() override { Instance = this; }
};

}  // namespace kelvaro
