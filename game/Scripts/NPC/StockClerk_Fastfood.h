// The restaurant's clerk: clears tables, refills machines that have run empty, and puts meals on the counters.
#pragma once

#include "game/Scripts/NPC/ShopClerk.h"

namespace kelvaro {

class Beverage;
class Chips;
class Hamburger;
class PickupCounter;

class StockClerk_Fastfood : public ShopClerk {
 public:
  static constexpr int ShopIndex = 5;
  /// What a refill costs, however many portions the machine holds.
  static constexpr int GrillRefillCost = 150;
  static constexpr int FryerRefillCost = 120;
  static constexpr int DispenserRefillCost = 100;

  Handle<ShopManager> Fastfood;
  /// The tray, shown during a meal run, and the drink, the chips and the burger on it.
  Handle<Node> _FoodPlate;
  Handle<Node> _FoodPlate_Food1;
  Handle<Node> _FoodPlate_Food2;
  Handle<Node> _FoodPlate_Food3;

  void Play(RestockingMachine& machine) override { Fastfood = Serve(machine, ShopIndex); }

 private:
  bool StartJob() override;
  template <class Machine>
  bool StartRefill(Routine (StockClerk_Fastfood::*trip)(std::vector<Handle<Machine>>));
  bool StartMeal();

  Routine GoHamburger(std::vector<Handle<Hamburger>> grills);
  Routine GoChipses(std::vector<Handle<Chips>> fryers);
  Routine GoBeverages(std::vector<Handle<Beverage>> dispensers);

  Routine ReportForMeal(Handle<PickupCounter> counter);
  Routine GoPickupCounters(Handle<PickupCounter> counter);
  Routine ServeMeal(Handle<PickupCounter> counter);
  /// False when a part of the meal is not to be had. What was taken by then is lost.
  Task<bool> GatherMeal(Handle<PickupCounter> counter);
  /// False when the fixture, or the counter that the meal is for, is gone by the end of the walk.
  Task<bool> CarryPlateTo(Vec3 point, Handle<Object> fixture, Handle<PickupCounter> counter);
  void TakePlate();

  /// The first machine of its kind with something to give, claimed or not.
  template <class Machine>
  Handle<Machine> FirstReady() const;
};

}  // namespace kelvaro
