/*
 * Keeps two meal flags, the nodes that show them and one booking per tray. Adding, selling and
 * loading all go through SetMeal, so the shown nodes follow the flags. A customer's search first
 * drops stray bookings, then offers the lowest tray whose meal nobody has booked. Selling a meal
 * leaves its booking alone.
 */
#include "game/Scripts/SaveObjectClass/PickupCounter.h"

#include <optional>

#include "game/Scripts/Interact/InteractPlayer.h"
#include "game/Scripts/Manager/GameManager.h"
#include "game/Scripts/NPC/Client/ClientCharacter.h"
#include "game/Scripts/SaveObjectClass/Player.h"
#include "game/Scripts/UI/WorldHint/WorldHint.h"

namespace kelvaro {

void PickupCounter::Food_Activate::Write(JsonWriter& writer) const {
  writer.BeginRecord().Member("food_1Activate", food_1Activate).Member("food_2Activate", food_2Activate).EndRecord();
}

void PickupCounter::GetPlate() {
  InteractPlayer& hands = *Player::Instance->_InteractPlayer;
  if (!hands._FoodPlate->ActiveSelf()) hands.OpenFoodPlate();
}

int PickupCounter::GetInteractivePoint(Vec3& position) const {
  // Tray 0 goes first: with both empty the result is 0, with only tray 0 full it is 1.
  const int tray = !HasMeal(0) ? 0 : !HasMeal(1) ? 1 : -1;
  // -1 must not index InteractivePoints, so a full counter gives a zero position that the caller
  // must not walk to.
  position = tray == -1 ? Vec3(0) : InteractivePoints[tray]->Position();
  return tray;
}

bool PickupCounter::IsConsumed(ClientCharacter* client, std::string& uiid, int& index) {
  uiid = UIID;
  index = FirstUnbookedMeal();
  // With no meal free the index is -1, which SetInteractiveClient ignores, so nothing is booked.
  SetInteractiveClient(client, index);
  return index != -1;
}

void PickupCounter::SetInteractiveClient(ClientCharacter* client, int index) {
  if (TolvoCore::HasIndex(InteractiveClients, index)) InteractiveClients[index] = client;
}

bool PickupCounter::RemoveItem(int index, Vec3 position) {
  // Checked before the gold is added, so an empty tray is never paid for.
  if (!HasMeal(index)) return false;
  SetMeal(index, false);
  GameManager::Instance->AddGold(MealPrice, false);
  WorldHint::ShowHint(position, TolvoCore::GoldText(MealPrice));
  return true;
}

void PickupCounter::LoadSaveData(const std::string& uiid, const std::string& info) {
  UIID = uiid;
  // These stay empty for a flag that could not be read, which a plain bool could not tell from a
  // saved false. If only food_2Activate is readable, tray 1 is set, tray 0 stays as it was, and
  // the damage is reported.
  std::optional<bool> first;
  std::optional<bool> second;
  try {
    const Json saved = Json::Parse(info, "ResourceInfo");
    first = saved["food_1Activate"].Try<bool>();
    second = saved["food_2Activate"].Try<bool>();
  } catch (const DataError&) {
    // Reported below, like a flag that is missing.
  }
  if (first) SetMeal(0, *first);
  if (second) SetMeal(1, *second);
  if (!first || !second) ReportDamagedInfo();
}

void PickupCounter::SetMeal(int index, bool present) {
  if (index == 0) Food_1Activate = present;
  if (index == 1) Food_2Activate = present;
  ShowMeals();
}

void PickupCounter::ShowMeals() {
  Food_1->SetActive(Food_1Activate);
  Food_2->SetActive(Food_2Activate);
}

int PickupCounter::FirstUnbookedMeal() {
  ClearNullClient();
  for (int tray = 0; tray < Trays; ++tray) {
    if (HasMeal(tray) && !InteractiveClients[tray]) return tray;
  }
  return -1;
}

}  // namespace kelvaro
