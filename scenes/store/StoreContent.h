// Everything that the store scene is built from, read and checked once at start-up.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/data/CatalogueLibrary.h"
#include "scenes/mall/MallPlan.h"
#include "scenes/store/Customers.h"
#include "scenes/store/StoreSounds.h"
#include "scenes/ui/SettingsScreen.h"
#include "scenes/ui/TutorialScreen.h"

namespace kelvaro {

struct NewGameState {
  int Gold = 0;
  int Year = 0;
  int Month = 1;
  int Day = 1;
  int Hour = 0;
  int Minute = 0;

  static NewGameState Read(const Json& json);
};

struct PlayerTuning {
  float EyeHeight = 0;
  float WalkSpeed = 0;
  float Reach = 0;
  float MouseSensitivity = 0;
  /// How far beyond the player's body customers and staff keep.
  float PersonalSpace = 0;

  static PlayerTuning Read(const Json& json);
};

struct StoreContent {
  MallPlan Mall;
  std::shared_ptr<const CatalogueLibrary> Catalogue;
  StoreSounds Sounds;
  NewGameState NewGame;
  float Versions = 0;
  std::vector<std::string> NewItem;
  float GridCell = 0;
  PlayerTuning Player;
  SettingsContent Settings;
  std::vector<TutorialPage> Tutorial;
  CustomerTuning Customers;

  /// The texts and the models must be loaded.
  static StoreContent Load();
};

}  // namespace kelvaro
