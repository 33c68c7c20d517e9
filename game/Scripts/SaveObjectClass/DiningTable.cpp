/*
 * Takes each seat from booking through the meal to clearing. A seat can be booked while it has no
 * customer and its dishes are hidden; HideFood shows them, which blocks the seat until ClearFoods.
 * Whether the dishes are shown is itself the dirty state, and is what gets saved.
 */
#include "game/Scripts/SaveObjectClass/DiningTable.h"

#include <algorithm>

#include "game/Scripts/Manager/AudioManager.h"
#include "game/Scripts/NPC/Client/ClientCharacter.h"

namespace kelvaro {
namespace {

constexpr float ClaimSeconds = 60;

}  // namespace

void DiningTable::OnCreate() {
  InteractiveClients.resize(SitPoints.size());
  ClearFoods(false);
}

void DiningTable::Update() {
  LapseClaim(StockClerkTarget, nowtime, ClaimSeconds);
}

bool DiningTable::IsConsumed(ClientCharacter* client, std::string& uiid, int& index) {
  // Comes before the search, so that a seat released here can be booked at once.
  ClearNullClient();
  uiid = UIID;
  for (index = 0; TolvoCore::HasIndex(InteractiveClients, index); ++index) {
    if (InteractiveClients[index] || Foods[index]->ActiveSelf()) continue;
    InteractiveClients[index] = client;
    return true;
  }
  // The loop ends one past the last seat, so with four seats index would otherwise be 4.
  index = -1;
  return false;
}

void DiningTable::SetInteractiveClient(ClientCharacter* client, int index) {
  // Ignores an index out of range, such as the -1 of a failed booking.
  if (TolvoCore::HasIndex(InteractiveClients, index) && !InteractiveClients[index]) InteractiveClients[index] = client;
}

Vec3 DiningTable::GetInteractivePos(int index) const {
  // A bad index falls back to the first point; with no points at all, at() throws.
  return InteractivePoints.at(TolvoCore::HasIndex(InteractivePoints, index) ? index : 0)->Position();
}

void DiningTable::AddFood(const Template& model, int index) {
  if (!TolvoCore::HasIndex(FoodPoints, index)) return;
  Node& place = *FoodPoints[index];
  // Clears what is left there, so that meals do not pile up.
  place.DestroyChildren();
  Instantiate(model, place, place.Position(), place.Rotation());
}

void DiningTable::HideFood(int index) {
  if (!TolvoCore::HasIndex(FoodPoints, index)) return;
  FoodPoints[index]->DestroyChildren();
  Foods[index]->SetActive(true);
}

void DiningTable::ClearFoods(bool Audio) {
  for (const auto& dishes : Foods) dishes->SetActive(false);
  if (Audio) AudioManager::Instance->PlayOneShot("Clear");
}

bool DiningTable::IsDirty() const {
  return std::ranges::any_of(Foods, [](const auto& dishes) { return dishes->ActiveSelf(); });
}

Tolvo::SaveObject DiningTable::GetSaveData() {
  std::vector<bool> dirty;
  for (const auto& dishes : Foods) dirty.push_back(dishes->ActiveSelf());
  return RecordWith(ToJson(dirty));
}

void DiningTable::LoadSaveData(const std::string& uiid, const std::string& info) {
  UIID = uiid;
  ReadInfoList(info, Foods.size(),
               [&](std::size_t seat, const Json& dirty) { Foods[seat]->SetActive(dirty.As<bool>()); });
}

}  // namespace kelvaro
