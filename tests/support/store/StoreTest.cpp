/*
 * Runs one game world at a time for a test and starts it afresh as often as the test asks. Launch
 * goes through Quit, so only the data folder, the wall clock and the fixture's own settings carry
 * over from one run to the next. OpenStore sees to a save file, launches, and plays until the
 * clock runs. The remaining helpers work on the world that is then running, through its global
 * instances.
 */
#include "tests/support/store/StoreTest.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>

#include "engine/data/SaveStore.h"
#include "game/Scripts/Manager/AudioManager.h"
#include "game/Scripts/SaveObjectClass/SaveObjectClass.h"
#include "game/Scripts/UI/Main/Message/MessageUI.h"
#include "game/Scripts/UI/Main/Message/MessageUI_Item.h"
#include "tests/support/store/NewStoreSave.h"

namespace kelvaro {

void StoreTest::Quit() {
  // Read before the world goes. A run of 90 seconds moves the next launch on by 90, and a second
  // Quit adds nothing because there is no world left.
  if (_world) WallClock += Time::RealNow();
  _world.reset();
  Speaker.Clips.clear();
}

void StoreTest::Launch(int scene) {
  Quit();
  // The start is copied into the clock, so changing WallClock during a run affects only the next
  // launch.
  _world.emplace(WorldOptions{Seed, Data.Path(), [start = WallClock] { return start + Time::RealNow(); }});
  AudioMixer::Get().SetOutput(&Speaker);
  SetUpGame(Options);
  Scenes::Load(scene);
  Frames(1);
}

void StoreTest::OpenStore() {
  Quit();
  // An existing save is kept, which is what lets SaveAndReopen and the overload with a text share
  // this path.
  if (!std::filesystem::exists(Data.Path() / SaveFile)) Data.Write(SaveFile, NewStoreSave);
  Launch();
  if (!PlayUntil([] { return Game().IsGamePlay; }, 3)) throw std::runtime_error("play did not start");
}

void StoreTest::OpenStore(std::string_view save) {
  Quit();
  // Written after the old run has ended and before the store opens, so the check for a save finds
  // this one.
  Data.Write(SaveFile, save);
  OpenStore();
}

void StoreTest::SaveAndReopen() {
  Game().Save();
  OpenStore();
}

Json StoreTest::SavedGame() {
  // Without the flush the file could still hold the state before the pending write.
  SaveStore::Flush();
  return Json::ReadFile(Data.Path() / SaveFile);
}

ShopManager& StoreTest::Lease(std::size_t index) {
  ShopManager& shop = Shop(index);
  shop.IsSigned = true;
  shop.OpenDoor();
  PlayUntil([&] { return !shop.Door || !shop.Door->ActiveSelf(); }, 2);
  Frames(2);
  return shop;
}

Node& StoreTest::Place(std::string_view title, std::size_t shop, Vec3 localPosition, float yaw) {
  const DataObject_Item* item = GameManager::TryGetDataObject_Item(title);
  if (!item) throw std::runtime_error(fmt::format("the catalogue has no {}", title));
  const Node& frame = Shop(shop).GetNode();
  const Handle<Node> placed =
      Instantiate(item->Prefab, *Shop(shop).SaveObjectRoot, frame.ToWorld(localPosition), frame.Rotation() * Yaw(yaw));
  placed->Get<SaveObjectClass>()->Initialize();
  Frames(1);
  return *placed;
}

// Adds up all clips listed under the key: for clips a and b, the plays a, b, a count as 3. Quit
// empties the speaker's list, so earlier runs do not count.
int StoreTest::TimesPlayed(std::string_view key) const {
  int times = 0;
  for (const auto& sound : AudioManager::Instance->audioSourceStructs) {
    if (sound.Tile != key) continue;
    for (const AudioClip& clip : sound.ClipList)
      times += static_cast<int>(std::ranges::count(Speaker.Clips, clip.Name));
  }
  return times;
}

std::vector<std::string> StoreTest::Notices() {
  std::vector<std::string> texts;
  for (const auto& line : MessageUI::Instance->GetNode().FindAll<MessageUI_Item>()) {
    texts.push_back(line->InfoText->Text);
  }
  return texts;
}

}  // namespace kelvaro
