/*
 * Runs the customer traffic in ticks of one second, which begin once InitPeopleQuantity has set
 * IsSpawn. A tick works out capacity and dirt, lets dirt against its threshold lower or raise the
 * mood, and moves PeopleQuantity by a step when the mood leaves its range. PeopleQuantity is the
 * number aimed at, not the number present: the tick spawns a customer while fewer are in the
 * store. The resulting figures go out as an event, also on request.
 */
#include "game/Scripts/Manager/ClientManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/physics/Physics.h"
#include "game/Layers.h"
#include "game/Scripts/Manager/GameManager.h"
#include "game/Scripts/NPC/Client/ClientCharacter.h"
#include "game/Scripts/SaveObjectClass/Landscape.h"
#include "game/Scripts/SaveObjectClass/Placed.h"
#include "game/Scripts/SaveObjectClass/Rubbish.h"
#include "game/Scripts/SaveObjectClass/RubbishBin.h"
#include "game/Scripts/UI/Main/Message/MessageUI.h"

namespace kelvaro {
namespace {

constexpr float SecondsPerTick = 1;
constexpr float MoodPerTick = 0.5f;
/// Each open escalator after the first adds this share to the capacity.
constexpr float CapacityPerEscalator = 0.5f;

constexpr int BaseDirtThreshold = 20;
constexpr int DirtThresholdPerShop = 5;
constexpr int HighestDirtThreshold = 80;

constexpr int LitterChanceInTen = 7;
constexpr float BinReach = 5;

// No open shop gives 20, three give 35, and from twelve on it stays at 80.
float DirtThreshold() {
  const auto& shops = GameManager::Instance->ShopManagerList;
  const auto open = static_cast<int>(std::ranges::count(shops, true, &ShopManager::IsSigned));
  return static_cast<float>(std::min(BaseDirtThreshold + DirtThresholdPerShop * open, HighestDirtThreshold));
}

/// What each kind of decoration adds to the mood, in order of first appearance.
std::vector<std::pair<std::string_view, float>> DecorationBonuses() {
  std::vector<std::pair<std::string_view, float>> kinds;
  for (const auto& shop : GameManager::Instance->ShopManagerList) {
    for (const auto& decoration : PlacedUnder<Landscape>(*shop->SaveObjectRoot)) {
      auto kind =
          std::ranges::find_if(kinds, [&](const auto& known) { return known.first == decoration->ResourceName; });
      // The key is a view of the decoration's own name, so the result must be used while the
      // decorations still exist.
      if (kind == kinds.end()) kind = kinds.emplace(kind, decoration->ResourceName, 0.0f);
      // The clamp holds for a kind, not for the total: three copies of weight 0.4 run 0.4, 0.8, 1,
      // while a different decoration starts again from 0 and adds its own share.
      kind->second = std::clamp(kind->second + decoration->Weight, 0.0f, 1.0f);
    }
  }
  return kinds;
}

/// A bin serves whatever lies near it, and the whole strip of the store on its -z side.
bool IsServedByBin(Vec3 position) {
  // The sphere travels on without limit in one direction, so a bin 40 ahead and 3 to the side is
  // hit, but one 8 behind is not.
  const auto hits =
      Physics::SweepSphere(position, BinReach, WorldForward, std::numeric_limits<float>::infinity(), Layers::Ground);
  return std::ranges::any_of(hits, [](const BoxCollider* hit) { return hit->GetNode().Get<RubbishBin>(); });
}

}  // namespace

void ClientManager::OnGetClientInfo(OnGetClientInfoEvent) {
  PublishInfo(false);
}

void ClientManager::InitPeopleQuantity() {
  RefreshMaxPeopleQuantity();
  // False, because opening a game must not make the litter a tick older.
  RefreshNegative(false);
  if (PeopleQuantity == 0) {
    // The count rises even where Spawn finds every escalator closed; later ticks then bring in the
    // missing customers.
    for (; PeopleQuantity < LeastPeople(); ++PeopleQuantity) Spawn();
  }
  PublishInfo(false);
  IsSpawn = true;
}

// With 4 unlocked kinds and signed shops for 6 and 10 people the capacity is 20. Three open
// escalators make two further ones, which add 2 * 0.5 * 20 = 20, so the maximum is 40.
void ClientManager::RefreshMaxPeopleQuantity() {
  int capacity = LeastPeople();
  for (const auto& shop : GameManager::Instance->AllShops()) capacity += shop->IsSigned ? shop->MaxPeople : 0;
  // With every escalator closed the count less one is -1, which would shrink the capacity without
  // the floor of zero.
  const auto further = std::max<std::ptrdiff_t>(std::ranges::count(Escalators, true, &Escalator::IsSigned) - 1, 0);
  MaxPeopleQuantity =
      capacity + static_cast<int>(static_cast<float>(further) * CapacityPerEscalator * static_cast<float>(capacity));
}

void ClientManager::RefreshNegative(bool IsAdd) {
  std::int64_t ages = 0;
  for (const auto& litter : PlacedUnder<Rubbish>(*GameManager::Instance->SaveObjectRoot)) {
    // Added in 64 bits and then saturated, so the age of very old litter stops at its limit
    // instead of overflowing.
    if (IsAdd) litter->LiveTime = TolvoCore::Saturate(std::int64_t{litter->LiveTime} + 1);
    ages += litter->LiveTime;
  }
  // Halved as a whole number: ages of 3 and 4 add up to 7 and give a dirt of 3.
  const std::int64_t dirt = ages / 2;
  Negative = static_cast<float>(dirt);
}

// Counted afresh from the scene on each call, so it can differ from PeopleQuantity.
int ClientManager::ActiveCustomers() const {
  return static_cast<int>(PlacedUnder<ClientCharacter>(*SaveObjectRoot).size());
}

void ClientManager::Spawn() {
  const int escalator = DrawEscalator();
  // No customer comes this time, but Tick asks again as long as the store is short of people.
  if (escalator < 0) return;
  const Vec3 start = Random::Pick(Escalators[escalator]->Spawns)->Position();
  const Handle<ClientCharacter> customer =
      Instantiate<ClientCharacter>(ClientPrefab, *SaveObjectRoot, start, NoRotation);
  customer->TargetEscalatorIndex = escalator;
  customer->GetCharacter();
  if (customer) ClientCharacters.push_back(customer);
}

void ClientManager::SpawnRubbish(Vec3 position) {
  // The draw comes first, so the physics sweep runs only for litter that would otherwise be
  // dropped.
  if (Random::Range(0, 10) >= LitterChanceInTen || IsServedByBin(position)) return;
  const Template& litter = Random::Pick(RubbishsPrefab);
  Instantiate(litter, *GameManager::Instance->SaveObjectRoot, position, Yaw(static_cast<float>(Random::Range(0, 360))));
}

int ClientManager::DrawEscalator() const {
  std::vector<int> open;
  for (int index = 0; TolvoCore::HasIndex(Escalators, index); ++index) {
    if (Escalators[index]->IsSigned) open.push_back(index);
  }
  return open.empty() ? -1 : Random::Pick(open);
}

const CharacterItem* ClientManager::DrawKind() {
  std::vector<const CharacterItem*> kinds;
  for (const std::string& title : UnlockNames) {
    // Unknown titles are passed over here because a saved list is accepted as soon as one of its
    // titles is known.
    if (const CharacterItem* kind = GameManager::TryGetCharacterItem(title)) kinds.push_back(kind);
  }
  if (kinds.empty()) return nullptr;

  const auto last = std::ranges::find(kinds, LastCharacterName, &CharacterItem::Title);
  if (last != kinds.end() && kinds.size() > 1) kinds.erase(last);
  const CharacterItem* kind = Random::Pick(kinds);
  LastCharacterName = kind->Title;
  return kind;
}

void ClientManager::Update() {
  if (!IsSpawn) return;
  nowtime += Time::Delta();
  if (nowtime < SecondsPerTick) return;
  Tick();
  // Set to zero rather than reduced by a second, so a frame of 2.5 seconds gives one tick and the
  // rest is dropped.
  nowtime = 0;
}

void ClientManager::Tick() {
  RefreshMaxPeopleQuantity();
  RefreshNegative(true);
  // A running campaign takes the rising branch however dirty the store is.
  if (Negative > DirtThreshold() && !IsCampaignRunning()) {
    LowerMood();
  } else {
    RaiseMood();
  }
  PublishInfo(true);
  if (ActiveCustomers() < PeopleQuantity) Spawn();
  // Comes last, so the tick that ends a campaign still counts as part of it in the steps above.
  if (IsCampaignRunning()) RunCampaign();
}

// The mood loses 1 a tick, so from 100 it passes 0 on the 101st dirty tick. Only the target drops;
// no customer is removed from the store here.
void ClientManager::LowerMood() {
  Positive -= 1;
  if (Positive >= 0) return;
  MovePeopleQuantity(-1, MaxPeopleQuantity);
  Positive = FullMood;
  MessageUI::AddMessage(Tolvo::MessageType::Warning, SubPeopleLocalizedString.Get(), {}, true);
}

void ClientManager::RaiseMood() {
  // Without decorations or a campaign the mood gains 0.5 a tick and passes 100 on the 201st from
  // 0; a campaign of strength 8 gains 8.5 and passes it on the 12th.
  for (const auto& [kind, bonus] : DecorationBonuses()) Positive += bonus;
  Positive += Advertising + MoodPerTick;
  if (Positive <= FullMood) return;

  if (PeopleQuantity >= MaxPeopleQuantity && !IsCampaignRunning()) {
    MessageUI::AddMessage(Tolvo::MessageType::Normal, MaxPeopleLocalizedString.Get(), {}, true);
  }
  Spawn();
  // A campaign lifts the limit from the capacity to 999, so the target may outgrow the store until
  // a later move.
  MovePeopleQuantity(1, IsCampaignRunning() ? MostPeople : MaxPeopleQuantity);
  Positive = 0;
}

void ClientManager::MovePeopleQuantity(int by, int limit) {
  // The limit applies after the step, so 60 people with a limit of 40 become 40 at once. The least
  // number is applied last and wins over the limit.
  PeopleQuantity = std::max(std::min(PeopleQuantity + by, limit), LeastPeople());
}

// Capped before the conversion, so the floor for the people count cannot exceed the highest count
// that a save may hold.
int ClientManager::LeastPeople() const {
  return static_cast<int>(std::min<std::size_t>(UnlockNames.size(), MostPeople));
}

// NewInfo is true only from Tick; an answered request and the first fill pass false.
void ClientManager::PublishInfo(bool NewInfo) {
  EventRelay::Publish(OnClientInfoEvent{.NewInfo = NewInfo,
                                        .Event_PeopleQuantity = PeopleQuantity,
                                        .Event_MaxPeopleQuantity = MaxPeopleQuantity,
                                        .Event_Positive = Positive,
                                        .Event_Negative = Negative,
                                        .Event_Negative_Threshold = DirtThreshold()},
                      this);
}

}  // namespace kelvaro
