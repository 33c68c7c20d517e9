// One access that can be bought open: an escalator that brings customers, or the way into a changing room.
#pragma once

#include <vector>

#include "engine/core/Node.h"
#include "engine/data/Localization.h"

namespace kelvaro {

class Escalator : public Component {
 public:
  bool IsSigned = false;
  int SignedGold = 0;
  /// Added to the price, unless an advertisement waives it.
  int LabourGold = 0;
  LocalizedText ShopNameLocalized;
  Handle<Node> EnterPoint_1;
  Handle<Node> EnterPoint_2;
  Handle<Node> ExitPoint_1;
  Handle<Node> ExitPoint_2;
  /// Where its customers appear and disappear.
  std::vector<Handle<Node>> Spawns;
  /// The barrier shown while it is closed; may be absent.
  Handle<Node> Mode;
  EventList<> OnSignedEvent;

  void SetSigned(bool isSigned);
  /// Opens the tablet on the page where it is bought.
  void Signed();
};

}  // namespace kelvaro
