/*
 * Furnishes the running store from a JSON layout that is keyed by shop file name, then by facility
 * title. Build sets the gold and opens the store, then stands each shop's facilities and deals
 * goods to their slots, and last tends everything and plays frames until the world has settled.
 * Nothing is kept here between calls: the state lives in the GameManager and ClientManager
 * instances, which must exist already, and the layout is read from disk anew when needed. SpotsFor
 * and Build convert the layout's entries through the same ReadSpot, so tests look for facilities
 * exactly where Build stands them.
 */
#include "tests/support/store/FullStore.h"

#include <map>

#include "engine/core/Engine.h"
#include "engine/core/Scenes.h"
#include "engine/data/ContentFiles.h"
#include "engine/physics/Physics.h"
#include "game/Layers.h"
#include "game/Scripts/Manager/ClientManager.h"
#include "game/Scripts/Manager/GameManager.h"
#include "game/Scripts/SaveObjectClass/Beverage.h"
#include "game/Scripts/SaveObjectClass/Cooker.h"
#include "game/Scripts/SaveObjectClass/DiningTable.h"
#include "game/Scripts/SaveObjectClass/PickupCounter.h"
#include "game/Scripts/SaveObjectClass/Placed.h"
#include "game/Scripts/SaveObjectClass/Rubbish.h"
#include "game/Scripts/SaveObjectClass/Shelf.h"
#include "game/Scripts/SaveObjectClass/StockClerkClass.h"
#include "game/catalogue/Goods/GoodsItem.h"
#include "scenes/facilities/FacilityTemplates.h"

namespace kelvaro::FullStore {
namespace {

/// Whatever the prices, its clerks can refill and its rent can be paid.
constexpr int AmpleGold = 500'000;
// The height in the shop's own space that every spot gets, since the layout gives none.
constexpr float StandingHeight = 0.01f;
/// For the shutters to rise and the path graph to follow.
constexpr int SettlingFrames = 70;

Json Layout() {
  return Json::ReadFile(Folder() / "full-store-layout.json");
}

// A layout entry is no point, though it is read as a Vec3: it holds the local x, the local z and a
// yaw relative to the shop's. In a shop that faces 180, the entry (2, -3, 90) becomes the local
// point (2, 0.01, -3), taken to the world, and the yaw 270. The sum is not wrapped at 360.
Spot ReadSpot(const Json& field, const ShopManager& shop) {
  const auto place = field.As<Vec3>();
  return {shop.GetNode().ToWorld({place.x, StandingHeight, place.y}), YawOf(shop.GetNode().Forward()) + place.z};
}

void OpenEverything() {
  for (const auto& shop : GameManager::Instance->AllShops()) {
    // The exchange signs the shop and yields the old flag, so a shop that was signed before does
    // not have its door opened again.
    if (!std::exchange(shop->IsSigned, true)) shop->OpenDoor();
  }
  for (const auto& access : Scenes::Root().FindAll<Escalator>()) access->SetSigned(true);
  auto& kinds = ClientManager::Instance->UnlockNames;
  // Emptied first, so that kinds which were unlocked already do not appear twice.
  kinds.clear();
  for (const auto* kind : GameManager::Instance->data->All<CharacterItem>()) kinds.push_back(kind->Title);
}

void Stand(const std::string& title, const ShopManager& shop, const Json& field) {
  const auto* item = GameManager::TryGetDataObject_Item(title);
  if (!item) field.Fail("is for something that the catalogue lacks");
  const Spot spot = ReadSpot(field, shop);
  // Asked before the facility exists, as its own colliders could otherwise count as being in the
  // way. A bad spot is only logged, and the facility is stood there all the same.
  if (!Fits(title, spot)) Log::Warning("{}: a player could not place {} at {}", shop.FileName, title, field.Dump());
  Instantiate<SaveObjectClass>(item->Prefab, *shop.SaveObjectRoot, spot.Position, Yaw(spot.Yaw))->Initialize();
}

/// Deals the goods that fit over the bare slots, one kind after another.
void AssignGoods(const ShopManager& shop) {
  // Counts the slots dealt so far for each place name, so every sort of place goes round its own
  // goods. With three goods that fit, four bare slots get goods 0, 1, 2 and 0. The count starts
  // afresh in each shop.
  std::map<std::string, std::size_t> dealt;
  for (const auto& slot : shop.SaveObjectRoot->FindAll<ShelfPoint>()) {
    if (!slot->ItemName.empty()) continue;
    auto goods = GameManager::Instance->data->All<GoodsItem>();
    std::erase_if(goods, [&](const GoodsItem* item) { return item->PlaceName != slot->PlaceName; });
    // Zero units settle only which goods the slot is for. The units come later, from TendShop.
    slot->AddItem(*goods.at(dealt[slot->PlaceName]++ % goods.size()), 0);
  }
}

void TendShop(const Node& root) {
  for (const auto& shelf : PlacedUnder<Shelf>(root)) {
    for (const auto& slot : shelf->ShelfPoints) slot->AddItem(slot->Capacity.y);
  }
  for (const auto& cooker : PlacedUnder<Cooker>(root)) {
    while (cooker->HasRoom()) cooker->AddFood();
  }
  for (const auto& dispenser : PlacedUnder<Beverage>(root)) dispenser->AddBeverage();
  for (const auto& counter : PlacedUnder<PickupCounter>(root)) {
    for (int tray = 0; tray < PickupCounter::Trays; ++tray) counter->AddItem(tray);
  }
  for (const auto& table : PlacedUnder<DiningTable>(root)) table->ClearFoods(false);
}

}  // namespace

std::filesystem::path Folder() {
  return ContentFiles::ProgramFolder() / "saves";
}

std::vector<Spot> SpotsFor(const std::string& title, const ShopManager& shop) {
  const Json layout = Layout();
  std::vector<Spot> spots;
  for (const Json& field : layout[shop.FileName][title].Items()) spots.push_back(ReadSpot(field, shop));
  return spots;
}

bool Fits(const std::string& title, const Spot& spot) {
  // The title must have a facility shape, as the result is used unchecked.
  const Bounds& footprint = FindFacilityShape(title)->Footprint;
  const Quat rotation = Yaw(spot.Yaw);
  // The footprint's centre is an offset in the facility's own space, so it is turned with the
  // facility before it is added. The box takes half extents: a size of (2, 1, 1) is passed as (1,
  // 0.5, 0.5).
  const TurnedBox room{spot.Position + rotation * footprint.Center(), footprint.Size() / 2.0f, rotation};
  return Physics::OverlapBox(room, Layers::BlocksPlacing).empty();
}

std::optional<Spot> FreeSpot(const std::string& title, const ShopManager& shop) {
  const Grid& grid = *GameManager::Instance->_Grid;
  for (const auto& [position, yaw] : SpotsFor(title, shop)) {
    // Zero comes first in both loops, so the spot's own cell is tried before its eight neighbours,
    // diagonal ones included. All nine are tried before the next spot of the layout.
    for (const float x : {0.0f, -1.0f, 1.0f}) {
      for (const float z : {0.0f, -1.0f, 1.0f}) {
        const Vec3 cell = grid.CellCenter(grid.WorldToCell(position + Vec3(x, 0, z) * grid.CellSize));
        const Spot spot{{cell.x, position.y, cell.z}, yaw};
        if (Fits(title, spot)) return spot;
      }
    }
  }
  // Reached when the layout has no such facility in the shop, and also when every cell tried is
  // blocked.
  return std::nullopt;
}

std::filesystem::path SaveFile() {
  return Folder() / "full-store.es3";
}

void Build() {
  GameManager::Instance->Gold = AmpleGold;
  OpenEverything();
  const Json layout = Layout();
  for (const auto& shop : GameManager::Instance->AllShops()) {
    for (const auto& [title, spots] : layout[shop->FileName].Members()) {
      for (const Json& spot : spots.Items()) Stand(title, *shop, spot);
    }
    // Must follow the loop above, because it deals goods to the slots that it finds under the
    // shop's root.
    AssignGoods(*shop);
  }
  Tend();
  for (int frame = 0; frame < SettlingFrames; ++frame) World::Current().Frame(Time::FixedDelta);
}

void HireStaff() {
  for (const auto& station : Scenes::Root().FindAll<StockClerkClass>()) {
    // The last candidate in the station's list is the one hired, so the list's order matters and
    // it must not be empty.
    station->Spawn(station->StockClerkClasseList.back()->Title);
  }
}

void Tend() {
  for (const auto& shop : GameManager::Instance->ShopManagerList) TendShop(*shop->SaveObjectRoot);
  // Litter is looked for under the game's own root, not under the shops' roots that TendShop goes
  // through.
  for (const auto& litter : PlacedUnder<Rubbish>(*GameManager::Instance->SaveObjectRoot)) litter->DestroyNode();
}

void Admit(int people) {
  ClientManager& traffic = *ClientManager::Instance;
  traffic.PeopleQuantity = people;
  // The customers are counted once, before the first spawn: with 37 present and 100 wanted, Spawn
  // is called 63 times. When more are present than wanted, nobody is sent away here.
  for (int present = traffic.ActiveCustomers(); present < people; ++present) traffic.Spawn();
}

}  // namespace kelvaro::FullStore
