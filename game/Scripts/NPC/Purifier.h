// The cleaner: sweeps up the store's litter, the oldest first, in trips from its cart.
#pragma once

#include "game/Scripts/NPC/Worker.h"

namespace kelvaro {

class JanitorCart;
class Rubbish;

class Purifier : public Worker {
 public:
  Handle<JanitorCart> _JanitorCart;
  /// The seconds that one piece takes.
  int CleaningTime = 1;
  /// The most pieces swept on one trip.
  int CleaningIndex = 1;
  /// The broom, shown until the way back.
  Handle<Node> Tool;

  void Play() { Start(Search()); }

 private:
  Routine Search();
  Routine Go();
  Routine Sweep(Handle<Rubbish> litter);
};

}  // namespace kelvaro
