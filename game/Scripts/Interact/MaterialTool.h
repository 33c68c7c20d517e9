// A box of fast-food material in the hand: feeds one unit at a time into a machine of its kind.
#pragma once

#include "game/Scripts/Interact/BoxTool.h"
#include "game/Scripts/SaveObjectClass/Beverage.h"
#include "game/Scripts/SaveObjectClass/Cooker.h"

namespace kelvaro {

template <class Machine>
class MaterialTool : public BoxTool {
 public:
  void OnHand_1() override {
    if (!HasUnits() || !_machine || !_machine->HasRoom()) return;
    Feed(*_machine);
    UseUnit("PlaceItem");
  }

 protected:
  /// The machine under the ray.
  Handle<Machine> _machine;

 private:
  void Follow(const Aim& aim) override {
    BoxTool::Follow(aim);
    MoveOutline(_machine, _Item ? Aimed<Machine>(aim) : nullptr);
  }

  static void Feed(Beverage& dispenser) { dispenser.AddBeverage(); }
  static void Feed(Cooker& cooker) {
    cooker.AddFood();
    cooker.RefreshFood();
  }
};

struct PlaceGoods_Hamburger : MaterialTool<Hamburger> {
  Handle<Hamburger>& _Hamburger = _machine;
};

struct PlaceGoods_Chips : MaterialTool<Chips> {
  Handle<Chips>& _Chips = _machine;
};

struct PlaceGoods_Beverage : MaterialTool<Beverage> {
  Handle<Beverage>& _Beverage = _machine;
};

}  // namespace kelvaro
