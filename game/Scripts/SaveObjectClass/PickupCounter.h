// The counter whose two trays hold finished meals until customers buy them.
#pragma once

#include <array>
#include <vector>

#include "game/Scripts/SaveObjectClass/KitchenFixture.h"
#include "game/Scripts/SaveObjectClass/Reservations.h"

namespace kelvaro {

/// Operations on an index other than 0 and 1 do nothing.
class PickupCounter : public KitchenFixture {
 public:
  static constexpr int Trays = 2;
  static constexpr int MealPrice = 58;

  /// The saved state.
  struct Food_Activate {
    bool food_1Activate = false;
    bool food_2Activate = false;

    void Write(JsonWriter& writer) const;
  };

  std::array<Booking, Trays> InteractiveClients;
  std::array<Handle<Node>, Trays> InteractivePoints;
  Handle<Node> Food_1;
  bool Food_1Activate = false;
  Handle<Node> Food_2;
  bool Food_2Activate = false;

  /// Puts the plate into the player's hand.
  void GetPlate();
  void AddItem(int index) { SetMeal(index, true); }
  /// The first tray without a meal and where to stand for it; -1 when both hold one.
  int GetInteractivePoint(Vec3& position) const;
  bool HasMeal(int index) const { return (index == 0 && Food_1Activate) || (index == 1 && Food_2Activate); }

  /// Whether a meal waits unbooked. Having bought here before is no bar.
  bool IsConsumed(const std::vector<std::string>& /*buyuiid*/) { return FirstUnbookedMeal() != -1; }
  bool IsConsumed(ClientCharacter* client, std::string& uiid, int& index);
  void SetInteractiveClient(ClientCharacter* client, int index);
  void ClearNullClient() { ReleaseStrayBookings(InteractiveClients, UIID); }
  /// Sells the tray's meal, with a hint at `position`. False when it holds none.
  bool RemoveItem(int index, Vec3 position);

  Tolvo::SaveObject GetSaveData() override { return RecordWith(ToJson(Food_Activate{Food_1Activate, Food_2Activate})); }
  void LoadSaveData(const std::string& uiid, const std::string& info) override;

 private:
  void OnCreate() override { ShowMeals(); }
  void SetMeal(int index, bool present);
  void ShowMeals();
  int FirstUnbookedMeal();
};

}  // namespace kelvaro
