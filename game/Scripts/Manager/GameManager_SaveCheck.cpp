// What a save must be for the game to take it as the store: one of its keys, and every value that the whole store
// rests on readable. Anything less is damage, and the backup is the better store.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/data/SafeFile.h"
#include "engine/data/SaveValue.h"
#include "game/Scripts/Manager/GameManager.h"

namespace kelvaro {
namespace {

using Reader = std::function<void(const Json&)>;

/// An entry that cannot be read costs only itself, but a list that is none, or whose every entry is lost, would cost
/// them all.
void ReadObjects(const Json& value) {
  SafeFile::CheckList(value, Tolvo::SaveObject::ReadName);
}

void ReadParcels(const Json& value) {
  SafeFile::CheckList(value, SaveValue::Read<std::string>);
}

/// The game's keys, each with how to read it where the whole store rests on it, or with nothing.
std::map<std::string, Reader, std::less<>> GameKeys(const GameManager& game) {
  std::map<std::string, Reader, std::less<>> keys;
  for (const char* key : {"Versions", "NewItem", "PlayerPosition", "PlayerRotation", "CameraDb", "PeopleQuantity",
                          "Positive", "Advertising", "AdvertisingTime", "OfflineTime"}) {
    keys[key] = nullptr;
  }
  // The money and the calendar.
  for (const GameManager::Figure& figure : GameManager::Figures) {
    keys[figure.Key] = [figure](const Json& value) { value.Between(figure.Min, figure.Max); };
  }
  // What the player has leased and opened, and the kinds of customer that the campaigns have brought.
  for (const auto& shop : game.AllShops()) {
    keys[shop->FileName + "Signed"] = [](const Json& value) { value.As<bool>(); };
    keys[shop->FileName + "HalfOtherCost"] = nullptr;
    keys[shop->FileName + "SaveObject"] = ReadObjects;
  }
  keys["EscalatorInfo"] = [](const Json& value) { value.As<std::vector<bool>>(); };
  keys["UnlockNames"] = [](const Json& value) { value.As<std::vector<std::string>>(); };
  // What stands in the store, the parcels on their way, and the customers.
  for (const char* key : {"MainSaveObject", "ClientSaveObject"}) keys[key] = ReadObjects;
  keys["PackageList"] = ReadParcels;
  return keys;
}

}  // namespace

void GameManager::CheckSave(const Json& save) const {
  const auto keys = GameKeys(*this);
  bool ours = false;
  for (const auto& [key, value] : save.Members()) {
    const auto known = keys.find(key);
    if (known == keys.end()) continue;
    ours = true;
    try {
      if (known->second) known->second(value);
    } catch (const DataError& damage) {
      throw SafeFile::Salvageable(damage.what());
    }
  }
  if (!ours) save.Fail("holds none of the game's keys");
}

}  // namespace kelvaro
