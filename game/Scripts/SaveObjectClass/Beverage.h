// The drinks dispenser: a level of liquid in each of its cups.
#pragma once

#include <vector>

#include "game/Scripts/SaveObjectClass/KitchenFixture.h"

namespace kelvaro {

class Beverage : public KitchenFixture {
 public:
  /// The "_Progress" that shows an empty cup.
  float MaxWordProgress = 1;
  /// For each cup, 1 when full and 0 when empty.
  std::vector<float> BeverageProgress;
  /// Its material i + 1 is the liquid of cup i.
  Handle<ModelRenderer> ModeMeshRenderer;
  Handle<Node> InteractivePoint;

  void Initialize() override { RefreshBeverage(); }
  void RefreshBeverage();
  /// Fills every cup.
  void AddBeverage();
  /// Draws one drink from a cup chosen at random; false when all are empty.
  bool TakeBeverage();
  /// Draws one drink from the first cup that is not empty, if there is one.
  void TakeFromFirstCup();

  bool HasRoom() const;
  bool IsEmpty() const;

  Tolvo::SaveObject GetSaveData() override { return RecordWith(ToJson(BeverageProgress)); }
  void LoadSaveData(const std::string& uiid, const std::string& info) override;

 private:
  void Draw(float& level);
};

}  // namespace kelvaro
