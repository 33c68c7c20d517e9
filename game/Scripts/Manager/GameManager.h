// The store's state: money, the calendar, the catalogue, and starting, saving and leaving a game.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/physics/Grid.h"
#include "game/Scripts/Events/GameEvents.h"
#include "game/Scripts/Shop/ShopManager.h"
#include "game/catalogue/Character/CharacterItem.h"
#include "game/catalogue/Character/StockClerk_CharacterItem.h"
#include "game/catalogue/DataObject_Item.h"

namespace kelvaro {

class TutorialUI;

class GameManager : public Component {
 public:
  /// A figure of the money or the calendar, as the save holds it: always within its range.
  struct Figure {
    const char* Key;
    int GameManager::*Field;
    int Min;
    int Max;
  };

  static inline Handle<GameManager> Instance;
  /// In the order of the save.
  static const std::array<Figure, 8> Figures;

  /// The data version of `NewItem`: a list saved by an older version gives way to the scene's.
  float Versions = 0.1f;
  /// The clock runs.
  bool IsGamePlay = false;
  int Gold = 5000;
  int Year = 0;
  int Month = 1;
  int Day = 0;
  int Hour = 0;
  int Minute = 0;
  /// The parent of boxes and litter.
  Handle<Node> SaveObjectRoot;
  /// Entry 0 is the service area.
  std::vector<Handle<ShopManager>> ShopManagerList;
  std::vector<Handle<ShopManager>> OtherShopManagerList;
  int Expenditure = 0;
  int Income = 0;
  std::shared_ptr<const CatalogueLibrary> data;
  Handle<Grid> _Grid;
  Handle<TutorialUI> _TutorialUI;
  /// Titles that the order app still marks as new.
  std::vector<std::string> NewItem;
  float KeepTime = 0;

  /// Takings: they count as the day's income.
  void AddGold(int gold, bool IsAudio);
  /// A reward: announced, and not income.
  void AddADGold(int gold, bool IsAudio);
  /// Changes nothing when the balance is short.
  bool TryRemoveGold(int gold, bool IsAudio);
  /// May leave the balance below zero. Always silent.
  void RemoveGold(int gold, bool IsAudio);
  void OnGoldGet(OnGoldGetEvent event);

  void Pause();
  /// `ShopManagerList`, then `OtherShopManagerList`.
  std::vector<Handle<ShopManager>> AllShops() const;
  int GetUnlockShops() const;

  // Each gives null for an unknown title or a record of another class.
  static const DataObject_Item* TryGetDataObject_Item(std::string_view Title) { return Find<DataObject_Item>(Title); }
  static const CharacterItem* TryGetCharacterItem(std::string_view Title) { return Find<CharacterItem>(Title); }
  static const StockClerk_CharacterItem* TryGetStockClerk_CharacterItem(std::string_view Title) {
    return Find<StockClerk_CharacterItem>(Title);
  }
  template <class Record>
  static const Record* Find(std::string_view title) {
    return Instance && Instance->data ? Instance->data->Find<Record>(title) : nullptr;
  }

  Routine StartGame();
  void OnPlay();
  /// From the start of play until the player leaves, paused or not.
  bool IsInPlay() const { return _autosaving && !_left; }
  Routine SaveIEnumerator();
  void Save();
  /// Throws `DataError` where `save` holds none of the game's keys, and `SafeFile::Salvageable` where a value that the
  /// whole store rests on cannot be read. A missing key is no damage: older versions wrote fewer.
  void CheckSave(const Json& save) const;
  void Load();
  void Logout();
  void Restart();

 private:
  void OnCreate() override;
  void OnEnable() override { EventRelay::Bind(this, &GameManager::OnGoldGet); }
  void OnStart() override;
  void Update() override;
  void OnDisable() override { EventRelay::Unbind(this); }

  void EndDay();
  void PublishGold();
  void PublishTime();
  void LoadFigures();
  void LoadPlayer();
  void LeaveForMenu();

  /// What is in the scene is the player's game: not yet so before a load, and no longer once they have left.
  bool _maySave = false;
  bool _autosaving = false;
  bool _left = false;
};

}  // namespace kelvaro
