/*
 * Carries the clerk round its cycle: Search polls StartJob until a job starts, the job walks out
 * from the station, and Return puts the box away and starts Search again. Each stage ends by
 * starting the next one.
 */
#include "game/Scripts/NPC/ShopClerk.h"

#include "game/Scripts/Manager/GameManager.h"
#include "game/Scripts/SaveObjectClass/DiningTable.h"

namespace kelvaro {

Handle<ShopManager> ShopClerk::Serve(RestockingMachine& machine, int shopIndex) {
  _RestockingMachine = machine;
  // The shop must be set before Search starts, since InShop reads it to find the fixtures.
  _shop = GameManager::Instance->ShopManagerList.at(shopIndex);
  Start(Search());
  return _shop;
}

Routine ShopClerk::Search() {
  while (!StartJob()) co_await Seconds(IdleSeconds);
}

Stand ShopClerk::FacingStation() const {
  return {_RestockingMachine->SpawnPoint->Position(), _RestockingMachine->GetNode().Forward()};
}

// On failure Play has already restarted the cycle, so a caller that gets false must end without
// starting anything itself.
Task<bool> ShopClerk::GoToStation(Stand stand) {
  const bool arrived = co_await WalkTo(stand);
  if (!arrived) Play(*_RestockingMachine);
  co_return arrived;
}

Routine ShopClerk::FetchGoods(Routine trip) {
  const bool arrived = co_await GoToStation(LoadingStand());
  if (!arrived) co_return;

  co_await Perform(Animation::Operate, WorkSeconds());
  Box->SetActive(true);
  _AnimalAnimator->SetUpperBody(UpperBody::Carrying);
  // The trip was prepared by the caller, but is started only now that the box is in hand.
  Start(std::move(trip));
}

Routine ShopClerk::Return(Stand stand) {
  Box->SetActive(false);
  _AnimalAnimator->SetUpperBody(UpperBody::Free);
  const bool arrived = co_await GoToStation(stand);
  if (arrived) Start(Search());
}

bool ShopClerk::SearchTable() {
  const auto tables = Unclaimed<DiningTable>(&DiningTable::IsDirty);
  if (!tables.empty()) Start(GoTable(tables.front()));
  return !tables.empty();
}

Routine ShopClerk::GoTable(Handle<DiningTable> table) {
  // If another clerk was quicker, the clearing is skipped and the clerk just walks back.
  if (Claim(table)) {
    co_await WalkTo(Stand::Towards(table->GetInteractivePos(0), table->Position()), table);
    if (table) table->ClearFoods(false);
    Release(table);
  }
  Start(Return(FacingShop()));
}

}  // namespace kelvaro
