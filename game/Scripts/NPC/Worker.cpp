#include "game/Scripts/NPC/Worker.h"

#include "game/Scripts/SaveObjectClass/StockClerkClass.h"

namespace kelvaro {

Stand Stand::Of(const StockClerkClass& station) {
  return Towards(station.SpawnPoint->Position(), station.facingPoint->Position());
}

Task<bool> Worker::WalkTo(Stand stand, Handle<Object> target, Handle<Object> purpose) {
  const Handle<PathAgent> agent = _AnimalAnimator->Agent;
  agent->SetDestination(stand.Point, stand.Facing);
  co_await NextPhysicsStep();
  // Even a walk of no length lasts a frame, so no round of steps can come full circle within one.
  do {
    co_await NextFrame();
    if (agent->ReachedCrowdedEndOfPath()) co_return true;
    if (!agent->HasPath() && !agent->PathPending()) co_return false;
  } while (target && purpose);
  co_return true;
}

Routine Worker::Perform(Animation animation, float seconds) {
  _AnimalAnimator->SetAnimation(animation);
  co_await Seconds(seconds);
  _AnimalAnimator->SetAnimation(Animation::None);
}

}  // namespace kelvaro
