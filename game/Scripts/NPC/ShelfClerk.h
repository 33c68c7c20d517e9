// The clerks that keep a shop's shelves stocked, out of the player's gold.
#pragma once

#include "game/Scripts/Interact/PlacePoint/ShelfPoint.h"
#include "game/Scripts/NPC/ShopClerk.h"

namespace kelvaro {

class ShelfClerk : public ShopClerk {
 protected:
  bool StartJob() override;
  Routine Go(std::vector<Handle<ShelfPoint>> points);
  /// The unclaimed points that are at least half empty: the sold-out ones first, then the others by need.
  std::vector<Handle<ShelfPoint>> PlanTrip() const;
};

/// Serves any shop of shelves. The more it takes on in one trip, the quicker it is at each stop.
class StockClerk_Supermarket : public ShelfClerk {
 public:
  Handle<ShopManager> Supermarket;
  int ShopIndex = 1;

  void Play(RestockingMachine& machine) override { Supermarket = Serve(machine, ShopIndex); }

 private:
  static constexpr int IndexWithoutWait = 5;

  float WorkSeconds() const override { return static_cast<float>(IndexWithoutWait - ReplenishIndex); }
  Stand LoadingStand() const override { return FacingShop(); }
};

class StockClerk_ClothingShop : public ShelfClerk {
 public:
  static constexpr int ShopIndex = 3;

  Handle<ShopManager> ClothingShop;

  void Play(RestockingMachine& machine) override { ClothingShop = Serve(machine, ShopIndex); }

 private:
  Stand ReturnStand() const override { return FacingStation(); }
};

/// Clears the dining tables before it looks at the shelves.
class StockClerk_Dessert : public ShelfClerk {
 public:
  static constexpr int ShopIndex = 2;

  Handle<ShopManager> Dessert;

  void Play(RestockingMachine& machine) override { Dessert = Serve(machine, ShopIndex); }

 private:
  bool StartJob() override;
  Routine GoShelf(std::vector<Handle<ShelfPoint>> points) { return Go(std::move(points)); }
};

}  // namespace kelvaro
