// How every clerk works: in trips from its station, claiming what it attends to so that no other clerk does.
#pragma once

#include <functional>
#include <vector>

#include "game/Scripts/NPC/StockClerk.h"
#include "game/Scripts/SaveObjectClass/Placed.h"
#include "game/Scripts/SaveObjectClass/RestockingMachine.h"
#include "game/Scripts/Shop/ShopManager.h"

namespace kelvaro {

class DiningTable;

class ShopClerk : public StockClerk {
 public:
  Handle<RestockingMachine> _RestockingMachine;
  /// The most shelf points or machines refilled on one trip.
  int ReplenishIndex = 1;
  /// The seconds that loading goods takes, and each refill.
  float ReplenishTime = 1;
  /// Shown while goods are carried.
  Handle<Node> Box;

 protected:
  /// Starts the search in that entry of `ShopManagerList`, and gives the shop.
  Handle<ShopManager> Serve(RestockingMachine& machine, int shopIndex);

  Routine Search();
  /// Starts the most urgent job; false when there is none.
  virtual bool StartJob() = 0;
  virtual float WorkSeconds() const { return ReplenishTime; }

  /// Where goods are loaded, and where a refill trip ends.
  virtual Stand LoadingStand() const { return FacingStation(); }
  virtual Stand ReturnStand() const { return FacingShop(); }
  Stand FacingStation() const;
  Stand FacingShop() const { return Stand::Of(*_RestockingMachine); }

  /// False, after starting over, when the station cannot be walked to.
  Task<bool> GoToStation(Stand stand);
  /// Loads a box at the station and sets out on `trip` with it.
  Routine FetchGoods(Routine trip);
  Routine Return(Stand stand);

  /// Starts clearing the first dirty table; false when none is free.
  bool SearchTable();
  Routine GoTable(Handle<DiningTable> table);

  /// The trip ends early at a target that is gone, or that another clerk has claimed since the search.
  template <class Target>
  Routine Refill(std::vector<Handle<Target>> targets, Stand (*standFor)(const Target&), void (*fill)(Target&)) {
    if (std::ssize(targets) > ReplenishIndex) targets.resize(ReplenishIndex);
    for (const Handle<Target>& target : targets) {
      if (!Claim(target)) break;
      const bool walked = co_await WalkTo(standFor(*target), target);
      if (!walked) Release(target);
      if (!target) break;

      co_await Seconds(WorkSeconds());
      if (!target) break;
      fill(*target);
      Release(target);
    }
    Start(Return(ReturnStand()));
  }

  template <class Fixture>
  std::vector<Handle<Fixture>> InShop() const {
    return PlacedUnder<Fixture>(*_shop->SaveObjectRoot);
  }

  template <class Fixture, class Need>
  std::vector<Handle<Fixture>> Unclaimed(Need need) const {
    std::vector<Handle<Fixture>> found = InShop<Fixture>();
    std::erase_if(found, [&](Fixture* fixture) { return fixture->StockClerkTarget || !std::invoke(need, *fixture); });
    return found;
  }

  /// False when the target is gone or claimed.
  template <class Target>
  bool Claim(Handle<Target> target) {
    if (!target || target->StockClerkTarget) return false;
    target->StockClerkTarget = GetNode();
    return true;
  }

  /// A claim that has lapsed and passed to another clerk stays with that clerk.
  template <class Target>
  void Release(Handle<Target> target) {
    if (target && target->StockClerkTarget == &GetNode()) target->StockClerkTarget = nullptr;
  }

 private:
  Handle<ShopManager> _shop;
};

}  // namespace kelvaro
