#include "game/Scripts/SaveObjectClass/Player.h"

namespace kelvaro {

// Moves the player while the walker is off, with a physics step on either side of the move.
Routine Player::MoveTo(Vec3 position) {
  _AdvancedWalkerController->SetEnabled(false);
  co_await NextPhysicsStep();
  GetNode().SetPosition(position);
  co_await NextPhysicsStep();
  _AdvancedWalkerController->SetEnabled(true);
}

}  // namespace kelvaro
