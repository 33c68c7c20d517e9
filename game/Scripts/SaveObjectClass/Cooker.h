// The burger grill and the fryer: portions cook in slots, one step a second.
#pragma once

#include <vector>

#include "game/Scripts/SaveObjectClass/KitchenFixture.h"

namespace kelvaro {

class Cooker : public KitchenFixture {
 public:
  static constexpr int EmptySlot = -1;

  int FoodMaxTime = 10;
  /// For each slot, `EmptySlot` or the steps cooked so far.
  std::vector<int> FoodProgress;
  /// Where a clerk stands.
  Handle<Node> InteractivePoint;
  /// For each slot, the portion, on a node of its own.
  std::vector<Handle<ModelRenderer>> FoodMeshRenderers;
  /// The slots of earlier, smaller cookers, each at the slot that stands where it stood.
  std::vector<Layout> EarlierSlots;
  Material FoodMaterial;
  Material FinishedFoodMaterial;
  float nowtime = 0;

  /// Starts the first empty slot.
  void AddFood();
  void AddAllFood();
  /// Empties the first slot that is done; false when none is.
  bool TakeFood();
  void RefreshFood();

  bool HasFood() const;
  bool HasRoom() const;
  bool IsEmpty() const;

  Tolvo::SaveObject GetSaveData() override { return RecordWith(ToJson(FoodProgress)); }
  void LoadSaveData(const std::string& uiid, const std::string& info) override;

 private:
  void OnCreate() override;
  void Update() override;
};

class Hamburger : public Cooker {};
class Chips : public Cooker {};

}  // namespace kelvaro
