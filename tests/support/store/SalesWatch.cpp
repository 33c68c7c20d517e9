/*
 * Infers sales from falling stock: after each frame it compares what shelves, trays and game
 * machines hold with the look before. `Look` visits the signed shops, `LookAt` reduces each seller
 * to a number, and `Count` books a drop as units sold times the margin. Frames should not be
 * skipped, since a sale and a refill between two looks would cancel out.
 */
#include "tests/support/store/SalesWatch.h"

#include <functional>

#include "engine/core/Time.h"
#include "game/Scripts/Manager/GameManager.h"
#include "game/Scripts/NPC/Client/ClientCharacter.h"
#include "game/Scripts/NPC/StockClerk_Fastfood.h"
#include "game/Scripts/SaveObjectClass/Beverage.h"
#include "game/Scripts/SaveObjectClass/Cooker.h"
#include "game/Scripts/SaveObjectClass/GameRoom/PlayStation.h"
#include "game/Scripts/SaveObjectClass/PickupCounter.h"
#include "game/Scripts/SaveObjectClass/Shelf.h"
#include "game/catalogue/Goods/GoodsItem.h"

namespace kelvaro {
namespace {

constexpr int DrinksPerCup = 10;

/// At the prices that a clerk pays, which are the higher ones.
int MealMargin(const Node& kitchen) {
  // Whole-number division, so 100 spread over 8 portions is 12 each. The cast keeps the division
  // signed.
  const auto share = [](int cost, const auto& portions) { return cost / static_cast<int>(portions.size()); };
  return PickupCounter::MealPrice -
         share(StockClerk_Fastfood::GrillRefillCost, kitchen.Find<Hamburger>()->FoodProgress) -
         share(StockClerk_Fastfood::FryerRefillCost, kitchen.Find<Chips>()->FoodProgress) -
         share(StockClerk_Fastfood::DispenserRefillCost / DrinksPerCup, kitchen.Find<Beverage>()->BeverageProgress);
}

int MeanFee(const PlayStation& machine) {
  const Vec2i fee = GameManager::Find<FacilityItem_GameRoom>(machine.ItemName)->Profit;
  // The mean of the whole numbers from `fee.x` up to but not including `fee.y`: for 10 and 21 it
  // is (10 + 21 - 1) / 2 = 15.
  return (fee.x + fee.y - 1) / 2;
}

}  // namespace

void SalesWatch::Look() {
  if (!GameManager::Instance) return;
  for (const auto& shop : GameManager::Instance->ShopManagerList) {
    if (shop->IsSigned) LookAt(*shop);
  }
}

void SalesWatch::LookAt(const ShopManager& shop) {
  for (const auto& fixture : shop.SaveObjectRoot->Children()) {
    if (const auto* shelf = fixture->Get<Shelf>()) {
      for (const auto& slot : shelf->ShelfPoints) {
        // The margin is passed as a function so that the goods are looked up only when something
        // was sold.
        Count(shop, *slot, slot->Capacity.x, [&] { return GameManager::Find<GoodsItem>(slot->ItemName)->Profit; });
      }
    } else if (const auto* counter = fixture->Get<PickupCounter>()) {
      Count(shop, *counter, counter->HasMeal(0) + counter->HasMeal(1),
            [&] { return MealMargin(*shop.SaveObjectRoot); });
    } else if (const auto* machine = fixture->Get<PlayStation>()) {
      // A running game counts as one unit of stock, so its fee is booked when the game ends.
      const bool inPlay = machine->Client && machine->Client->LastCoroutine == "WaitGameRoom_PlayStation";
      Count(shop, *machine, inPlay, [&] { return MeanFee(*machine); });
    }
  }
}

void SalesWatch::Count(const ShopManager& shop, const Component& seller, int left, const std::function<int()>& margin) {
  // From 5 to 3 gives 2 sold, while a refill from 3 to 10 gives -7 and is ignored. A seller seen
  // for the first time starts from 0, so its stock is never taken for a sale.
  const int sold = std::exchange(_left[&seller], left) - left;
  if (sold <= 0) return;
  _margins[shop.FileName] += sold * margin();
  if (!_firstSale) _firstSale = Time::RealNow();
}

}  // namespace kelvaro
