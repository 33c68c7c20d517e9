// The traffic's part of the save file.
#include <algorithm>

#include "engine/data/SaveStore.h"
#include "game/Scripts/Manager/ClientManager.h"
#include "game/Scripts/Manager/GameManager.h"
#include "game/Scripts/Manager/SaveManager.h"
#include "game/Scripts/NPC/Client/ClientCharacter.h"
#include "game/Scripts/SaveObjectClass/Placed.h"

namespace kelvaro {
namespace {

std::vector<std::string> ReadUnlockedKinds(const Json& json) {
  auto titles = json.As<std::vector<std::string>>();
  // One known title is enough, as DrawKind skips the others. An empty list fails too, since it
  // would leave nobody to draw.
  if (std::ranges::none_of(titles, GameManager::TryGetCharacterItem)) json.Fail("names no kind of customer");
  return titles;
}

std::vector<bool> ReadOpenEscalators(const Json& json) {
  const auto& escalators = ClientManager::Instance->Escalators;
  auto open = json.As<std::vector<bool>>();
  // Surplus entries are cut off, so Load can index the escalators by position without a further
  // check.
  open.resize(std::min(open.size(), escalators.size()));
  for (std::size_t i = 0; i < escalators.size(); ++i) {
    // Escalators beyond the saved list keep the state of the scene: a saved false, false passes if
    // a third one is signed there.
    if (i < open.size() ? open[i] : escalators[i]->IsSigned) return open;
  }
  json.Fail("leaves customers no way in");
}

}  // namespace

// MaxPeopleQuantity and Negative are not written, because InitPeopleQuantity works both out again
// on loading.
void ClientManager::Save() const {
  SaveStore::Save("UnlockNames", UnlockNames);
  SaveStore::Save("PeopleQuantity", PeopleQuantity);
  SaveStore::Save("Positive", Positive);
  SaveStore::Save("Advertising", Advertising);
  SaveStore::Save("AdvertisingTime", AdvertisingTime);
  std::vector<bool> open;
  for (const auto& escalator : Escalators) open.push_back(escalator->IsSigned);
  SaveStore::Save("EscalatorInfo", std::move(open));
  if (SaveObjectRoot) SaveManager::SaveObjects("ClientSaveObject", *SaveObjectRoot);
}

void ClientManager::Load() {
  LoadFigures();
  // Without a usable entry the list is empty, and the loop leaves the escalators as the scene has
  // them.
  const auto open = SaveStore::LoadWith("EscalatorInfo", ReadOpenEscalators).value_or(std::vector<bool>());
  for (std::size_t i = 0; i < open.size(); ++i) Escalators[i]->SetSigned(open[i]);
  if (SaveObjectRoot) LoadCustomers();
  // Must follow the steps above: the capacity depends on the unlocked kinds and the open
  // escalators, and first customers need an open one to come in by.
  InitPeopleQuantity();
}

void ClientManager::LoadFigures() {
  UnlockNames = SaveStore::LoadWith("UnlockNames", ReadUnlockedKinds).value_or(UnlockNames);
  PeopleQuantity = SaveStore::Load("PeopleQuantity", PeopleQuantity, 0, MostPeople);
  Positive = SaveStore::Load("Positive", Positive, 0.0f, FullMood);
  Advertising = SaveStore::Load("Advertising", Advertising, 0.0f, FullMood);
  AdvertisingTime = SaveStore::Load("AdvertisingTime", AdvertisingTime, 0.0f, CampaignSeconds);
  // Only the end of a campaign takes its strength away.
  if (!IsCampaignRunning()) Advertising = 0;
}

void ClientManager::LoadCustomers() {
  // The customers already in the scene go first, or the loaded ones would be added to them.
  SaveObjectRoot->DestroyChildren();
  SaveManager::LoadObjects("ClientSaveObject", *SaveObjectRoot);
  for (const auto& object : PlacedUnder<SaveObjectClass>(*SaveObjectRoot)) {
    if (ClientCharacter* customer = object->GetNode().Get<ClientCharacter>()) {
      // RunCampaign reaches customers through this list, so a loaded one left out would never
      // change its speed.
      ClientCharacters.emplace_back(customer);
    } else {
      Log::Warning("{}: ClientSaveObject: {} is no customer; passed over", SaveStore::QuotedPath(),
                   object->ResourceName);
      // Left under the root, the object would go to SaveObjects again with the next save.
      object->DestroyNode();
    }
  }
}

}  // namespace kelvaro
