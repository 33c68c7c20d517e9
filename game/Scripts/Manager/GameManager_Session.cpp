// Starting, saving, loading and leaving a game.
#include <limits>

#include "engine/core/Application.h"
#include "engine/core/Scenes.h"
#include "engine/core/Time.h"
#include "engine/data/SaveStore.h"
#include "engine/navigation/PathGraph.h"
#include "engine/physics/Physics.h"
#include "game/Layers.h"
#include "game/SceneIndex.h"
#include "game/Scripts/Audio/MusicAudioSource.h"
#include "game/Scripts/Manager/ClientManager.h"
#include "game/Scripts/Manager/ExpressageManager.h"
#include "game/Scripts/Manager/GameManager.h"
#include "game/Scripts/Manager/OfflineGold.h"
#include "game/Scripts/Manager/SaveManager.h"
#include "game/Scripts/Manager/UIManager.h"
#include "game/Scripts/SaveObjectClass/Player.h"
#include "game/Scripts/UI/Pad/PadUI.h"
#include "game/Scripts/UI/TutorialUI.h"
#include "game/platform/LoginManager.h"

namespace kelvaro {
namespace {

constexpr int FrameRateCap = 90;
constexpr float StartDelay = 1;
constexpr float CoverFadeTime = 0.2f;
constexpr float AutosaveInterval = 1;
/// A saved position counts only with a floor this near below it; anywhere else the player would fall for ever.
constexpr float FarthestAboveFloor = 3;

Vec3 ReadStandingPlace(const Json& json) {
  const Vec3 position = SaveValue::Read<Vec3>(json);
  // The ray starts 1 above the position and is 1 longer, so a player standing exactly on the floor
  // still finds it, and a floor up to 3 below counts.
  const auto floor = Physics::Raycast(position + WorldUp, -WorldUp, FarthestAboveFloor + 1, MaskOf(Layers::Floor));
  if (!floor || floor->Collider->GetNode().Tag != Layers::FloorTag) json.Fail("is outside the store");
  for (const auto& shop : GameManager::Instance->AllShops()) {
    if (!shop->IsSigned && shop->Floor == &floor->Collider->GetNode()) json.Fail("is in a shop that is not leased");
  }
  return position;
}

}  // namespace

// Saving, loading and CheckSave all go by this table, so a further figure needs a row here and a
// larger array size in the header. Gold may be negative because RemoveGold can overdraw it, and
// Day may be 0 because a new game starts there.
const std::array<GameManager::Figure, 8> GameManager::Figures{{
    {"Gold", &GameManager::Gold, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()},
    {"Expenditure", &GameManager::Expenditure, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()},
    {"Income", &GameManager::Income, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()},
    {"Year", &GameManager::Year, 0, std::numeric_limits<int>::max()},
    {"Month", &GameManager::Month, 1, 12},
    {"Day", &GameManager::Day, 0, 30},
    {"Hour", &GameManager::Hour, 0, 23},
    {"Minute", &GameManager::Minute, 0, 59},
}};

void GameManager::OnCreate() {
  Instance = this;
  Application::Get().KeepScreenAwake = true;
}

void GameManager::OnStart() {
  Application::Get().TargetFrameRate = FrameRateCap;
  Start(StartGame());
}

Routine GameManager::StartGame() {
  co_await Seconds(StartDelay);
  // Without a save to load, the tutorial opens instead and _maySave stays false, so nothing is
  // written before play begins.
  if (!SaveStore::CacheFile([this](const Json& save) { CheckSave(save); })) {
    _TutorialUI->SetActive(true);
    _TutorialUI->Open();
    co_return UIManager::Instance->CloseGamePlayCanvas();
  }
  Load();
  UIManager::Instance->CloseGamePlayCanvas();
  co_await Seconds(CoverFadeTime);
  OnPlay();
}

void GameManager::OnPlay() {
  PublishGold();
  PublishTime();
  // A new game never passes through Load, so its first customers come from here. After a load the
  // count normally stands already, and the call only refreshes the figures.
  ClientManager::Instance->InitPeopleQuantity();
  IsGamePlay = true;
  // Loaded objects are in place by now, so the scan can take them into account.
  if (PathGraph::Active) PathGraph::Active->Scan();
  MusicAudioSource::instance->audioSource->Play();

  // Once the player has left, a late call can no longer switch saving back on.
  _maySave = !_left;
  // The exchange starts the autosave on the first call only; a second call would otherwise set a
  // second loop running beside it.
  if (!std::exchange(_autosaving, true)) Start(SaveIEnumerator());
  if (LoginManager::instance) LoginManager::instance->PayHeldRewards();
}

// Has no end of its own: it runs until LeaveForMenu stops the routines.
Routine GameManager::SaveIEnumerator() {
  while (true) {
    co_await Seconds(AutosaveInterval);
    // This holds back the autosave alone; Logout calls Save directly.
    if (!OfflineGold::instance->UI->ActiveSelf()) Save();
  }
}

void GameManager::Save() {
  // A save from between midnight and the rent would load as a day that is never settled.
  if (!_maySave || PadUI::Instance->IsSettling()) return;
  SaveStore::Save("Versions", Versions);
  SaveStore::Save("NewItem", NewItem);
  for (const Figure& figure : Figures) SaveStore::Save(figure.Key, this->*figure.Field);

  const Player& player = *Player::Instance;
  SaveStore::Save("PlayerPosition", player.Position());
  SaveStore::Save("PlayerRotation", player._CameraController->Angles());
  SaveStore::Save("CameraDb", player._CameraMouseInput->TouchPadSpeed);

  if (SaveObjectRoot) SaveManager::SaveObjects("MainSaveObject", *SaveObjectRoot);
  for (const auto& shop : AllShops()) shop->SaveFile();
  ClientManager::Instance->Save();
  ExpressageManager::Instance->Save();
  OfflineGold::instance->Save();
  // Comes after all the parts have handed in their values, so that one commit covers the whole
  // store.
  SaveStore::Commit();
}

void GameManager::Load() {
  LoadFigures();
  if (SaveObjectRoot) {
    SaveObjectRoot->DestroyChildren();
    SaveManager::LoadObjects("MainSaveObject", *SaveObjectRoot);
  }
  // The shops and the litter come before the customers, because ClientManager ends its own loading
  // by working out capacity and dirt from them.
  for (const auto& shop : AllShops()) shop->LoadFile();
  // Needs the leases just loaded: ReadStandingPlace refuses a position in a shop that is not
  // signed.
  LoadPlayer();
  ClientManager::Instance->Load();
  ExpressageManager::Instance->Load();
  OfflineGold::instance->Load();

  // Saving is allowed only from here, since an earlier save could write a half loaded store over
  // the player's game.
  _maySave = !_left;
  PublishGold();
  PublishTime();
}

void GameManager::LoadFigures() {
  // A missing version compares as lower than any number, so such a save also keeps the scene's
  // list. Versions itself is not loaded, and the next save writes the current one.
  if (SaveStore::Load<float>("Versions") >= Versions) NewItem = SaveStore::Load("NewItem", NewItem);
  for (const Figure& figure : Figures) {
    int& field = this->*figure.Field;
    // The present value is the fallback, so a key that an older save lacks leaves the figure as
    // the scene set it.
    field = SaveStore::Load(figure.Key, field, figure.Min, figure.Max);
  }
}

void GameManager::LoadPlayer() {
  Player& player = *Player::Instance;
  if (const auto angles = SaveStore::Load<Vec2>("PlayerRotation")) player.SetRotation(angles->x, angles->y);
  if (const auto at = SaveStore::LoadWith("PlayerPosition", ReadStandingPlace)) player.SetPosition(at->x, at->y, at->z);
  float& sensitivity = player._CameraMouseInput->TouchPadSpeed;
  sensitivity = SaveStore::Load("CameraDb", sensitivity, CameraMouseInput::SlowestLook, CameraMouseInput::FastestLook);
}

void GameManager::Logout() {
  // Has to come before LeaveForMenu, which forbids saving. During the settlement Save declines,
  // and the last autosave stands.
  Save();
  if (LoginManager* login = LoginManager::instance) {
    login->Store->Logout();
    login->ID.clear();
  }
  LeaveForMenu();
}

void GameManager::Restart() {
  // Nothing is saved on this way out, and LeaveForMenu ends the autosave at once, so the deleted
  // store is not written again.
  SaveStore::DeleteFile();
  LeaveForMenu();
}

void GameManager::LeaveForMenu() {
  StopRoutines();
  // Set together with _maySave, because OnPlay and Load would otherwise allow saving again if they
  // still ran before the menu appears.
  _left = true;
  _maySave = false;
  Scenes::Load(SceneIndex::Menu);
  // The time scale is global, so a game left while paused would hand its 0 on to the menu.
  Time::SetScale(1);
}

}  // namespace kelvaro
