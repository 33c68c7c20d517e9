// A table whose seats are booked for a meal, and stay dirty after it until a clerk clears them.
#pragma once

#include <vector>

#include "engine/core/Templates.h"
#include "game/Scripts/SaveObjectClass/Reservations.h"
#include "game/Scripts/SaveObjectClass/SaveObjectClass.h"

namespace kelvaro {

/// The five lists have one entry per seat.
class DiningTable : public SaveObjectClass {
 public:
  std::vector<Booking> InteractiveClients;
  std::vector<Handle<Node>> InteractivePoints;
  std::vector<Handle<Node>> SitPoints;
  std::vector<Handle<Node>> FoodPoints;
  /// The dirty dishes, shown after a meal.
  std::vector<Handle<Node>> Foods;
  Handle<Node> StockClerkTarget;
  float nowtime = 0;

  /// Books the first seat that is free and clean. `index` is -1 when there is none.
  bool IsConsumed(ClientCharacter* client, std::string& uiid, int& index);
  /// Takes a free seat. A held one is given up only by its customer heading elsewhere.
  void SetInteractiveClient(ClientCharacter* client, int index);
  void ClearNullClient() { ReleaseStrayBookings(InteractiveClients, UIID); }
  Vec3 GetInteractivePos(int index) const;

  void AddFood(const Template& model, int index);
  /// The meal is over: the food goes and the dishes show.
  void HideFood(int index);
  void ClearFoods(bool Audio);
  bool IsDirty() const;

  Tolvo::SaveObject GetSaveData() override;
  void LoadSaveData(const std::string& uiid, const std::string& info) override;

 private:
  void OnCreate() override;
  void Update() override;
};

}  // namespace kelvaro
