// The food plate: gathers a drink, fries and a burger from the machines, and takes the meal to a pickup counter.
#pragma once

#include "game/Scripts/Interact/HandTool.h"
#include "game/Scripts/SaveObjectClass/Beverage.h"
#include "game/Scripts/SaveObjectClass/Cooker.h"
#include "game/Scripts/SaveObjectClass/PickupCounter.h"

namespace kelvaro {

class PlaceGoodsPlate : public HandTool {
 public:
  /// The fixture under the ray; at most one is set.
  Handle<Beverage> _Beverage;
  Handle<Chips> _Chips;
  Handle<Hamburger> _Hamburger;
  Handle<PickupCounter> _PickupCounter;

  void OnHand_1() override;
  void OnHand_3() override { OnRemoveHand(); }
  /// Whatever is on the plate goes with it.
  void OnRemoveHand() override;

 private:
  void Follow(const Aim& aim) override;
  void Deliver(PickupCounter& counter);
};

}  // namespace kelvaro
