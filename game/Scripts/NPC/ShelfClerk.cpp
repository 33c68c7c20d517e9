/*
 * Plans refill trips for clerks of shelf shops. StartJob gathers the points in need, and if there
 * are any it starts FetchGoods with a Go routine, which runs the shared Refill once the goods are
 * loaded.
 */
#include "game/Scripts/NPC/ShelfClerk.h"

#include <algorithm>

#include "game/Scripts/SaveObjectClass/Shelf.h"

namespace kelvaro {
namespace {

Stand StandBefore(const ShelfPoint& point) {
  return Stand::Towards(point._Shelf->GetInteractivePos(point), point.Position());
}

}  // namespace

bool ShelfClerk::StartJob() {
  const std::vector<Handle<ShelfPoint>> points = PlanTrip();
  if (!points.empty()) Start(FetchGoods(Go(points)));
  return !points.empty();
}

Routine ShelfClerk::Go(std::vector<Handle<ShelfPoint>> points) {
  return Refill<ShelfPoint>(std::move(points), StandBefore, [](ShelfPoint& point) { point.AddItemAll(); });
}

// Refill cuts the list to ReplenishIndex entries, so the order made here decides which points get
// served at all.
std::vector<Handle<ShelfPoint>> ShelfClerk::PlanTrip() const {
  std::vector<Handle<ShelfPoint>> needy;
  for (const Shelf* shelf : InShop<Shelf>()) {
    for (ShelfPoint* point : shelf->ShelfPoints) {
      if (point->NeedQuantity() > 0 && !point->StockClerkTarget) needy.emplace_back(point);
    }
  }
  std::ranges::stable_sort(needy, std::greater(), [](const ShelfPoint* point) { return point->NeedQuantity(); });

  std::vector<Handle<ShelfPoint>> trip;
  // Points with zero capacity go to the front one by one: needs of 6 (zero), 5 and 4 (zero) give
  // the order 4, 6, 5.
  for (const auto& point : needy) trip.insert(point->Capacity.x == 0 ? trip.begin() : trip.end(), point);
  return trip;
}

bool StockClerk_Dessert::StartJob() {
  if (SearchTable()) return true;
  const std::vector<Handle<ShelfPoint>> points = PlanTrip();
  if (!points.empty()) Start(FetchGoods(GoShelf(points)));
  return !points.empty();
}

}  // namespace kelvaro
