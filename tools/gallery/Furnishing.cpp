/*
 * Makes a freshly placed facility look used, by checking which components its node has and
 * filling, starting or seating each accordingly. The checks are independent, so a node with none
 * of these components is left as it is. The caller's turn counter runs through the whole pass and
 * picks goods and animals by remainder, so that neighbours differ. The facility must already stand
 * in its final place, because the animals are set at world positions.
 */
#include "tools/gallery/Furnishing.h"

#include "engine/core/Scenes.h"
#include "game/Scripts/Manager/GameManager.h"
#include "game/Scripts/SaveObjectClass/Beverage.h"
#include "game/Scripts/SaveObjectClass/Cooker.h"
#include "game/Scripts/SaveObjectClass/DiningTable.h"
#include "game/Scripts/SaveObjectClass/GameRoom/PlayStation.h"
#include "game/Scripts/SaveObjectClass/PickupCounter.h"
#include "game/Scripts/SaveObjectClass/RestChair.h"
#include "game/Scripts/SaveObjectClass/Shelf.h"
#include "game/catalogue/Character/CharacterItem.h"
#include "game/catalogue/Goods/GoodsItem.h"
#include "scenes/characters/Characters.h"

namespace kelvaro {
namespace {

// Goods are chosen by the first slot's PlaceName, so the shelf needs at least one slot, and at
// least one goods item must match. With 3 fitting items and turn at 4, three slots get items 1, 2
// and 0, and turn ends at 7.
void Stock(Shelf& shelf, std::size_t& turn) {
  auto fitting = GameManager::Instance->data->All<GoodsItem>();
  std::erase_if(fitting, [&](const GoodsItem* goods) { return goods->PlaceName != shelf.ShelfPoints[0]->PlaceName; });
  for (ShelfPoint* slot : shelf.ShelfPoints) {
    slot->AddItem(*fitting[turn++ % fitting.size()], std::numeric_limits<int>::max());
  }
}

/// What a customer of shop `shop` brings to a table: its goods in turn, or a burger where it sells none.
const GoodsItem& MealOf(int shop, std::size_t& turn) {
  // Only the list of pointers is local; the reference returned is to the catalogue's own item. The
  // burger fallback leaves turn as it was.
  auto goods = GameManager::Instance->data->All<GoodsItem>();
  std::erase_if(goods, [&](const GoodsItem* item) { return item->ShopIndex != shop || !item->GoodsHandItem; });
  if (goods.empty()) return *GameManager::Find<GoodsItem>("汉堡物料");
  return *goods[turn++ % goods.size()];
}

}  // namespace

// The animal hangs from the scene root, not from the point, so it does not follow if the facility
// is moved afterwards.
void AddUser(const Node& point, int pose, std::size_t& turn) {
  Node& place = Scenes::Root().AddChild("User", point.Position(), point.Rotation());
  const auto kinds = GameManager::Instance->data->All<CharacterItem>();
  Instantiate(kinds[turn++ % kinds.size()]->Prefab, place)->Find<Animator>()->SetInteger("Animation_int", pose);
}

void PutToUse(Node& facility, int shop, std::size_t& turn) {
  if (auto* shelf = facility.Get<Shelf>()) Stock(*shelf, turn);
  if (auto* cooker = facility.Get<Cooker>()) {
    cooker->AddAllFood();
    // Two portions are set to done while any others keep their progress. The values are written
    // directly, hence the refresh after them.
    cooker->FoodProgress[0] = cooker->FoodProgress[1] = cooker->FoodMaxTime;
    cooker->RefreshFood();
  }
  if (auto* dispenser = facility.Get<Beverage>()) dispenser->BeverageProgress = {1, 0.6f, 0.2f};
  if (auto* counter = facility.Get<PickupCounter>()) counter->AddItem(0);
  if (auto* table = facility.Get<DiningTable>()) {
    AddUser(*table->SitPoints[0], static_cast<int>(Animation::Eat), turn);
    table->AddFood(MealOf(shop, turn).GoodsHandItem, 0);
    table->HideFood(1);
  }
  if (auto* bench = facility.Get<RestChair>()) AddUser(*bench->SitPoints[0], static_cast<int>(Animation::Rest), turn);
  if (auto* machine = facility.Get<PlayStation>()) AddUser(*machine->EnterPoint, machine->Animation_int, turn);
}

}  // namespace kelvaro
