// What the store holds for sale, and each payment as it comes in.
#pragma once

#include "engine/core/Scenes.h"
#include "game/Scripts/Manager/GameManager.h"
#include "game/Scripts/SaveObjectClass/PickupCounter.h"
#include "game/Scripts/SaveObjectClass/Shelf.h"

namespace kelvaro {

/// What customers would pay for everything on the shelves and trays.
inline int StockValue() {
  int value = 0;
  for (const auto& slot : Scenes::Root().FindAll<ShelfPoint>()) {
    if (slot->IsStocked()) value += slot->Capacity.x * GameManager::TryGetDataObject_Item(slot->ItemName)->GetProfit();
  }
  for (const auto& counter : Scenes::Root().FindAll<PickupCounter>()) {
    value += PickupCounter::MealPrice * (counter->Food_1Activate + counter->Food_2Activate);
  }
  return value;
}

class Till : public Object {
 public:
  Till() { Watch(); }
  /// Again after each launch.
  void Watch() {
    _gold = GameManager::Instance->Gold;
    EventRelay::Bind(this, &Till::OnGoldChange);
  }

  std::vector<int> Payments;

 private:
  void OnGoldChange(OnGoldChangeEvent event) {
    if (event.Event_Gold > _gold) Payments.push_back(event.Event_Gold - _gold);
    _gold = event.Event_Gold;
  }

  int _gold = 0;
};

}  // namespace kelvaro
