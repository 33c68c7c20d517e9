// What every visit is made of: walking, carrying, sitting, lingering and paying.
#include "game/Scripts/Manager/GameManager.h"
#include "game/Scripts/NPC/Client/ClientFixtures.h"
#include "game/Scripts/SaveObjectClass/DiningTable.h"
#include "game/Scripts/SaveObjectClass/PickupCounter.h"
#include "game/Scripts/SaveObjectClass/RestChair.h"
#include "game/Scripts/SaveObjectClass/Shelf.h"
#include "game/Scripts/UI/WorldHint/WorldHint.h"
#include "game/catalogue/Goods/GoodsItem.h"

namespace kelvaro {

// Supplies the moves from which the shop and service steps are put together. A step sets its
// target with HeadFor, walks or carries something there, and may then sit or linger. WalkTo,
// CarryTo and Linger report false when the fixture vanished meanwhile, and the step then chooses
// another way on. CountPurchase lowers SCQ.x, which MoveOn reads to pick between more shopping and
// the service area. HasSlot checks a slot index against the fixture's own list; a fixture of
// another kind has just slot 0.
bool HasSlot(const SaveObjectClass& fixture, int index) {
  const Node& node = fixture.GetNode();
  if (const auto* shelf = node.Get<Shelf>()) return TolvoCore::HasIndex(shelf->ShelfPoints, index);
  if (const auto* table = node.Get<DiningTable>()) return TolvoCore::HasIndex(table->SitPoints, index);
  if (const auto* bench = node.Get<RestChair>()) return TolvoCore::HasIndex(bench->SitPoints, index);
  if (const auto* counter = node.Get<PickupCounter>()) return TolvoCore::HasIndex(counter->InteractivePoints, index);
  return index == 0;
}

void ClientCharacter::HeadFor(const Place& place) {
  TargetUIID = place.UIID;
  TargetIndex = place.Index;
}

// The character stands in as its own fixture, so no vanished shop object can cut this walk short.
Routine ClientCharacter::WalkTo(Vec3 point) {
  co_await WalkTo(point, Vec3(0), this);
}

Task<bool> ClientCharacter::WalkTo(Vec3 point, Vec3 facing, Handle<Object> fixture) {
  Agent().SetDestination(point, facing);
  // Gives the agent a physics step to take up the destination; asked at once, it could still
  // answer for its previous path.
  co_await NextPhysicsStep();
  while (!Agent().ReachedCrowdedEndOfPath()) {
    // Tested only while still under way, so an arrival counts even if the fixture vanished in that
    // same frame.
    if (!fixture) co_return false;
    co_await NextFrame();
  }
  co_return true;
}

/// Walks with `BuyItem` in its hands.
Task<bool> ClientCharacter::CarryTo(Vec3 point, Vec3 facing, Handle<Object> fixture) {
  if (const auto* goods = GameManager::Find<GoodsItem>(BuyItem)) {
    _CharacterInfo->AddHandItem(goods->GoodsHandItem, 0);
    _CharacterInfo->ShowHand(0);
  }
  _AnimalAnimator->SetUpperBody(UpperBody::Carrying);
  const bool arrived = co_await WalkTo(point, facing, fixture);
  // Arms and hand are reset on either result, so a walk that was broken off leaves nothing being
  // carried.
  _AnimalAnimator->SetUpperBody(UpperBody::Free);
  _CharacterInfo->HideHand(0);
  co_return arrived;
}

/// Lasts until more than `seconds` have passed.
Task<bool> ClientCharacter::Linger(float seconds, Handle<Object> fixture) {
  // With frames of 0.5 s and `seconds` = 5, the tenth frame brings `spent` to 5.0, which still
  // passes, and the eleventh ends the wait.
  for (float spent = 0; fixture && spent <= seconds;) {
    spent += Time::Delta();
    co_await NextFrame();
  }
  co_return static_cast<bool>(fixture);
}

Routine ClientCharacter::SitDown(Animation pose, Handle<Node> seat, Quat rotation, Handle<Node> standingPoint) {
  // The agent goes off before the node is placed by hand, so that the two do not both move it.
  Agent().SetEnabled(false);
  _AnimalAnimator->SetAnimation(pose);
  co_await NextPhysicsStep();
  if (!seat) co_return;
  GetNode().SetPosition(seat->Position());
  GetNode().SetRotation(rotation);
  if (standingPoint) KeepRoomToStand(*standingPoint);
}

void ClientCharacter::KeepRoomToStand(const Node& standingPoint) {
  StandingRoom->SetPosition(standingPoint.Position());
  StandingRoom->SetActive(true);
}

/// Without a `standingPoint` it gets up where it is.
void ClientCharacter::StandUp(const Node* standingPoint) {
  StandingRoom->SetActive(false);
  // Moved while the agent is still off, so that it starts again from the standing point.
  if (standingPoint) GetNode().SetPosition(standingPoint->Position());
  Agent().SetEnabled(true);
  _AnimalAnimator->SetAnimation(Animation::None);
}

// Leaves SCQ and BuyUIID alone, so a fee on top of a purchase does not count as a second one.
void ClientCharacter::PayFee(int gold) const {
  GameManager::Instance->AddGold(gold, false);
  WorldHint::ShowHint(_AnimalAnimator->HeadRoot->Position(), TolvoCore::GoldText(gold));
}

void ClientCharacter::CountPurchase(const SaveObjectClass& seller) {
  --SCQ.x;
  BuyUIID.push_back(seller.UIID);
}

/// After a purchase.
void ClientCharacter::MoveOn() {
  if (SCQ.x <= 0) return Service();
  SearchShop();
}

}  // namespace kelvaro
