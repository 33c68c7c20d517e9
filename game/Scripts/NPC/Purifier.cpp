/*
 * The cleaner's work is a loop of two routines that start each other. Search waits until some
 * litter is unclaimed, and Go sweeps a limited number of pieces, walks back to the cart and starts
 * Search again. A piece is claimed through its ClearObject before the walk to it, and claimed
 * pieces are passed over when the next one is chosen.
 */
#include "game/Scripts/NPC/Purifier.h"

#include "game/Scripts/Manager/GameManager.h"
#include "game/Scripts/SaveObjectClass/JanitorCart.h"
#include "game/Scripts/SaveObjectClass/Rubbish.h"

namespace kelvaro {
namespace {

constexpr float BroomReach = 1;
constexpr float AtTheCart = 0.1f;

Handle<Rubbish> OldestUnclaimedLitter() {
  Handle<Rubbish> oldest;
  for (Rubbish* litter : GameManager::Instance->SaveObjectRoot->FindAll<Rubbish>()) {
    if (!litter->ClearObject && (!oldest || litter->LiveTime > oldest->LiveTime)) oldest = litter;
  }
  return oldest;
}

}  // namespace

Routine Purifier::Search() {
  while (!OldestUnclaimedLitter()) co_await Seconds(IdleSeconds);
  Tool->SetActive(true);
  _AnimalAnimator->SetUpperBody(UpperBody::HoldingTool);
  Start(Go());
}

Routine Purifier::Go() {
  // The oldest piece is looked up afresh on each pass, so litter dropped during the trip counts
  // too.
  for (int pass = 0; pass < CleaningIndex; ++pass) {
    const Handle<Rubbish> litter = OldestUnclaimedLitter();
    if (litter) co_await Sweep(litter);
  }
  Tool->SetActive(false);
  _AnimalAnimator->Agent->StopDistance = AtTheCart;
  co_await WalkTo(Stand::Of(*_JanitorCart));
  Start(Search());
}

Routine Purifier::Sweep(Handle<Rubbish> litter) {
  litter->ClearObject = GetNode();
  // Go sets this same distance for the cart, so it has to be set again for every piece.
  _AnimalAnimator->Agent->StopDistance = BroomReach;
  const bool walked = co_await WalkTo(Stand::At(litter->Position()), litter);
  _AnimalAnimator->SetUpperBody(UpperBody::Free);
  // After a failed walk the claim is left to lapse, which keeps the cleaner off this piece for a while.
  if (!walked || !litter) co_return;

  co_await Perform(Animation::Sweep, static_cast<float>(CleaningTime));
  // The piece can vanish while the sweep plays, so the handle is tested once more.
  if (litter) litter->DestroyNode();
}

}  // namespace kelvaro
