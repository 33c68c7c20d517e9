#include "tests/support/store/FullStore.h"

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

constexpr float StandingHeight = 0.01f;
/// For the shutters to rise and the path graph to follow.
constexpr int SettlingFrames = 70;

std::filesystem::path Folder() {
  return ContentFiles::ProgramFolder() / "saves";
}

void OpenEverything() {
  for (const auto& shop : GameManager::Instance->AllShops()) {
    if (!std::exchange(shop->IsSigned, true)) shop->OpenDoor();
  }
  for (const auto& access : Scenes::Root().FindAll<Escalator>()) access->SetSigned(true);
  auto& kinds = ClientManager::Instance->UnlockNames;
  kinds.clear();
  for (const auto* kind : GameManager::Instance->data->All<CharacterItem>()) kinds.push_back(kind->Title);
}

void Stand(const std::string& title, const ShopManager& shop, const Json& spot) {
  const auto* item = GameManager::TryGetDataObject_Item(title);
  if (!item) spot.Fail("is for something that the catalogue lacks");
  const auto place = spot.As<Vec3>();
  const Vec3 position = shop.GetNode().ToWorld({place.x, StandingHeight, place.y});
  const Quat rotation = shop.GetNode().Rotation() * Yaw(place.z);

  const Bounds& footprint = FindFacilityShape(title)->Footprint;
  const TurnedBox room{position + rotation * footprint.Center(), footprint.Size() / 2.0f, rotation};
  if (!Physics::OverlapBox(room, Layers::BlocksPlacing).empty()) {
    Log::Warning("{}: a player could not place {} at {}", shop.FileName, title, spot.Dump());
  }
  Instantiate<SaveObjectClass>(item->Prefab, *shop.SaveObjectRoot, position, rotation)->Initialize();
}

/// Deals the goods that fit over the bare slots, one kind after another.
void AssignGoods(const ShopManager& shop) {
  std::map<std::string, std::size_t> dealt;
  for (const auto& slot : shop.SaveObjectRoot->FindAll<ShelfPoint>()) {
    if (!slot->ItemName.empty()) continue;
    auto goods = GameManager::Instance->data->All<GoodsItem>();
    std::erase_if(goods, [&](const GoodsItem* item) { return item->PlaceName != slot->PlaceName; });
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

std::filesystem::path SaveFile() {
  return Folder() / "full-store.es3";
}

void Build() {
  OpenEverything();
  const Json layout = Json::ReadFile(Folder() / "full-store-layout.json");
  for (const auto& shop : GameManager::Instance->AllShops()) {
    for (const auto& [title, spots] : layout[shop->FileName].Members()) {
      for (const Json& spot : spots.Items()) Stand(title, *shop, spot);
    }
    AssignGoods(*shop);
  }
  Tend();
  for (int frame = 0; frame < SettlingFrames; ++frame) World::Current().Frame(Time::FixedDelta);
}

void HireStaff() {
  for (const auto& station : Scenes::Root().FindAll<StockClerkClass>()) {
    station->Spawn(station->StockClerkClasseList.back()->Title);
  }
}

void Tend() {
  for (const auto& shop : GameManager::Instance->ShopManagerList) TendShop(*shop->SaveObjectRoot);
  for (const auto& litter : PlacedUnder<Rubbish>(*GameManager::Instance->SaveObjectRoot)) litter->DestroyNode();
}

void Admit(int people) {
  ClientManager& traffic = *ClientManager::Instance;
  traffic.PeopleQuantity = people;
  for (int present = traffic.ActiveCustomers(); present < people; ++present) traffic.Spawn();
}

}  // namespace kelvaro::FullStore
