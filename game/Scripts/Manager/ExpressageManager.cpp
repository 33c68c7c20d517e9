/*
 * Keeps the parcel queue as plain strings that are saved and loaded as they are: an item titled
 * Lamp for shop 2 is queued as Lamp&2.
 */
#include "game/Scripts/Manager/ExpressageManager.h"

#include <fmt/format.h>

#include "engine/data/SaveStore.h"

namespace kelvaro {

void ExpressageManager::Order(const DataObject_Item& item) {
  PackageList.push_back(fmt::format("{0}&{1}", item.Title, item.ShopIndex));
}

void ExpressageManager::Save() const {
  SaveStore::Save("PackageList", PackageList);
}

void ExpressageManager::Load() {
  PackageList = SaveStore::LoadList<std::string>("PackageList").value_or(PackageList);
}

}  // namespace kelvaro
