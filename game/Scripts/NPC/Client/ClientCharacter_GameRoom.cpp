// The game room: a customer plays one machine after another, and pays for each play.
#include "game/Scripts/Manager/GameManager.h"
#include "game/Scripts/NPC/Client/ClientFixtures.h"
#include "game/Scripts/SaveObjectClass/GameRoom/PlayStation.h"
#include "game/catalogue/Facility/FacilityItem.h"

namespace kelvaro {
namespace {

// Lets a customer walk to a machine, play for the machine's own time and pay from the game's
// profit range. Each finished play uses up one purchase, after which the customer may enter the
// game room again or move on. If the machine vanishes, it heads back without paying.
constexpr int PlayAgainPercent = 70;

}  // namespace

void ClientCharacter::GameRoom() {
  Enter<PlayStation>("GoGameRoom_PlayStation");
}

Routine ClientCharacter::GoGameRoom_PlayStation() {
  LastCoroutine = "GoGameRoom_PlayStation";
  const Handle<PlayStation> machine = FindTarget<PlayStation>();
  if (!machine) co_return Start(ComeBack());

  machine->Client = this;
  const bool arrived = co_await WalkTo(machine->ExitPoint->Position(), machine->Facing(), machine);
  Start(arrived ? WaitGameRoom_PlayStation() : ComeBack());
}

Routine ClientCharacter::WaitGameRoom_PlayStation() {
  LastCoroutine = "WaitGameRoom_PlayStation";
  const Handle<PlayStation> machine = FindTarget<PlayStation>();
  if (!machine) co_return Start(ComeBack());
  const DataObject_Item* record = GameManager::TryGetDataObject_Item(machine->ItemName);
  const auto* game = dynamic_cast<const FacilityItem_GameRoom*>(record);
  // A record of another class ends the visit. With no record at all the play goes ahead and is
  // counted, but brings no gold.
  if (record && !game) co_return SearchShop();

  machine->Client = this;
  const float playTime = machine->Animation_Time;
  _AnimalAnimator->SetAnimation(static_cast<Animation>(machine->Animation_int));
  Agent().SetEnabled(false);
  GetNode().SetPosition(machine->EnterPoint->Position());
  GetNode().SetRotation(machine->EnterPoint->Rotation());
  // Holds the exit point free during the play, since StandUp puts the customer back there.
  KeepRoomToStand(*machine->ExitPoint);
  co_await NextPhysicsStep();

  const bool played = co_await Linger(playTime, machine);
  // A vanished machine has no exit point left to read, so the customer gets up where it is.
  StandUp(played ? machine->ExitPoint.Get() : nullptr);
  if (!played) co_return Start(ComeBack());

  machine->Client = nullptr;
  CountPurchase(*machine);
  if (game) PayFee(Random::Range(game->Profit.x, game->Profit.y));
  // With SCQ.x at 3, this play leaves 2 and the customer re-enters in 70 of 100 cases. With SCQ.x
  // at 1 it drops to 0 and MoveOn leads to the service area.
  if (SCQ.x > 0 && Random::Percent(PlayAgainPercent)) co_return GameRoom();
  MoveOn();
}

}  // namespace kelvaro
