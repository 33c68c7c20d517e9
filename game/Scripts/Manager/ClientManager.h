// The customer traffic: how many are in the store, the mood and dirt that decide it, and publicity campaigns.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Templates.h"
#include "engine/data/Localization.h"
#include "game/Scripts/Events/GameEvents.h"
#include "game/Scripts/Shop/Escalator.h"

namespace kelvaro {

class ClientCharacter;
struct CharacterItem;

class ClientManager : public Component {
 public:
  static inline Handle<ClientManager> Instance;
  static constexpr int MostPeople = 999;
  static constexpr float FullMood = 100;
  static constexpr float CampaignSeconds = 120;

  /// The traffic tick runs.
  bool IsSpawn = false;
  std::vector<Handle<Escalator>> Escalators;
  /// The parent of every customer.
  Handle<Node> SaveObjectRoot;
  /// The titles of the kinds discovered so far. The people count never falls below their number.
  std::vector<std::string> UnlockNames;
  /// The kind drawn last, which the next draw avoids.
  std::string LastCharacterName;
  std::vector<Handle<ClientCharacter>> ClientCharacters;
  Template ClientPrefab;
  std::vector<Template> RubbishsPrefab;
  /// How many customers there should be.
  int PeopleQuantity = 0;
  /// The mood. Passing 100 wins a customer; falling below 0 loses one.
  float Positive = 0;
  /// The dirt: half the summed age of the litter.
  float Negative = 0;
  int MaxPeopleQuantity = 4;
  /// The strength of the running campaign, and the ticks it has left.
  float Advertising = 0;
  float AdvertisingTime = 0;
  LocalizedText MaxPeopleLocalizedString;
  LocalizedText SubPeopleLocalizedString;
  float nowtime = 0;

  void OnGetClientInfo(OnGetClientInfoEvent event);
  /// Lets the first customers into an empty store, and starts the tick.
  void InitPeopleQuantity();
  void RefreshMaxPeopleQuantity();
  /// `IsAdd` ages the litter first.
  void RefreshNegative(bool IsAdd);
  void RefreshPeopleQuantity() { PeopleQuantity = ActiveCustomers(); }
  int ActiveCustomers() const;

  /// Creates one customer, if an escalator is open.
  void Spawn();
  /// May drop a piece of litter there.
  void SpawnRubbish(Vec3 position);
  /// The index of an open escalator, drawn at random; -1 when all are closed.
  int DrawEscalator() const;
  /// An unlocked kind, other than the last if there is another; null when the catalogue has none of them.
  const CharacterItem* DrawKind();

  // What a campaign of strength 2, 5 and 8 may discover when it ends.
  void AddClient_1();
  void AddClient_2();
  void AddClient_3();

  void Save() const;
  void Load();

 private:
  enum class Tier { Low, Middle, High };

  void OnCreate() override { Instance = this; }
  void OnEnable() override { EventRelay::Bind(this, &ClientManager::OnGetClientInfo); }
  void Update() override;
  void OnDisable() override { EventRelay::Unbind(this); }

  void Tick();
  void LowerMood();
  void RaiseMood();
  void MovePeopleQuantity(int by, int limit);
  int LeastPeople() const;
  void PublishInfo(bool NewInfo);

  bool IsCampaignRunning() const { return AdvertisingTime > 0; }
  void RunCampaign();
  /// From `tier`, or else from the best tier below it that has a kind left.
  void Discover(Tier tier);

  void LoadFigures();
  void LoadCustomers();
};

}  // namespace kelvaro
