/*
 * Tests what is written to the save, what is read back, and when writing happens. Most tests open
 * a store from JSON text, change or play it, and compare the live objects or the file read through
 * SavedGame. Loading is meant to be forgiving: a missing key, a bad record or an impossible
 * position costs only itself. Writing has its own rules, since nothing may be saved before the
 * load or after a restart, and a second start of play must not add a second autosave.
 */
#include <fmt/format.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "engine/data/JsonWriter.h"
#include "engine/data/SaveStore.h"
#include "game/Scripts/Manager/ExpressageManager.h"
#include "game/Scripts/Manager/UIManager.h"
#include "game/Scripts/SaveObjectClass/Player.h"
#include "game/Scripts/SaveObjectClass/RestChair.h"
#include "game/Scripts/SaveObjectClass/StockClerkClass.h"
#include "game/Scripts/Shop/Escalator.h"
#include "tests/support/store/FullStore.h"
#include "tests/support/store/StoreTest.h"

namespace kelvaro {
namespace {

using testing::ElementsAre;
using SaveGameTest = StoreTest;

constexpr std::size_t Dessert = 2;

// Builds the text of one saved object. The x is passed as text so that a test can write numbers of
// any size. The rotation is all zeros, which is no valid rotation, and it must load as NoRotation.
// The keys are spelled as the save has them.
std::string Record(std::string_view resource, std::string_view x = "1") {
  return fmt::format(R"({{"UIID": "A", "ResourceName": "{}", "PesourceLocation": {{"x": {}, "y": 0, "z": -6}},)"
                     R"("PesourceRotation": {{"x": 0, "y": 0, "z": 0, "w": 0}}, "ResourceInfo": null}})",
                     resource, x);
}

TEST_F(SaveGameTest, ASaveWithOneKeyLoadsPlaysAndSavesEverySecond) {
  OpenStore(R"({"Gold":1234})");
  EXPECT_EQ(Game().Gold, 1234);
  EXPECT_EQ(Game().Day, 1);
  EXPECT_EQ(Game().GetUnlockShops(), 2);

  // Two rounds, because a single one would not show that the saving repeats.
  for (const int gold : {1, 2}) {
    Game().Gold = gold;
    Play(1);
    EXPECT_EQ(SavedGame()["Gold"].As<int>(), gold);
  }
  EXPECT_FALSE(UIManager::Instance->GamePlayCanvas->ActiveSelf());
  EXPECT_TRUE(UIManager::Instance->InputCanvas->ActiveSelf());
}

TEST_F(SaveGameTest, TheWholeStoreComesBackAsItWas) {
  OpenStore();
  std::tie(Game().Year, Game().Month, Game().Day, Game().Income) = std::tuple(2, 7, 5, 99);
  Lease(Dessert).IsHalfOtherCost = true;
  const std::string bench = Place("长椅", 0, {3, 0.01f, -6}, 90).Get<RestChair>()->UIID;
  // The length of a ULID in text form.
  EXPECT_EQ(bench.size(), 26U);
  Player::Instance->SetPosition(5, 0, -7);
  Player::Instance->SetRotation(10, 45);
  Player::Instance->_CameraMouseInput->TouchPadSpeed = 0.2f;
  Frames(3);
  // An order is stored as goods&quantity, so one unit has to come back as "沐浴露&1".
  ExpressageManager::Instance->Order(*GameManager::TryGetDataObject_Item("沐浴露"));
  SaveAndReopen();

  EXPECT_EQ(std::tuple(Game().Year, Game().Month, Game().Day, Game().Income), std::tuple(2, 7, 5, 99));
  EXPECT_TRUE(Shop(Dessert).IsSigned && Shop(Dessert).IsHalfOtherCost && !Shop(Dessert).Door->ActiveSelf());
  // The shop next to the leased one keeps its door, so the load must open only what was signed.
  EXPECT_TRUE(Shop(Dessert + 1).Door->ActiveSelf());
  EXPECT_LT(glm::distance(Player::Instance->Position(), {5, 0, -7}), 0.05f);
  EXPECT_EQ(Player::Instance->_CameraController->Angles(), Vec2(10, 45));
  EXPECT_EQ(Player::Instance->_CameraMouseInput->TouchPadSpeed, 0.2f);
  EXPECT_THAT(ExpressageManager::Instance->PackageList, ElementsAre("沐浴露&1"));

  const Handle<RestChair> loaded = Shop(0).SaveObjectRoot->Find<RestChair>();
  EXPECT_EQ(loaded->UIID, bench);
  EXPECT_EQ(loaded->Position(), Vec3(3, 0.01f, -6));
  // A yaw of 90 degrees turns forward onto +x.
  EXPECT_NEAR(loaded->GetNode().Forward().x, 1, 1e-5f);
}

TEST_F(SaveGameTest, AHiddenStationIsSavedAndLoadedInItsPlace) {
  OpenStore();
  const LogCapture log(Log::Level::Warning);
  Node& station = Shop(1).SaveObjectRoot->Find<StockClerkClass>()->GetNode();
  const Vec3 place = station.Position();
  station.SetActive(false);
  Shop(1).SaveFile();
  // Loads over the shop as it stands. One station afterwards means that the old one was replaced,
  // and that being hidden did not keep it out of the save.
  Shop(1).LoadFile();

  const auto stations = Shop(1).SaveObjectRoot->FindAll<StockClerkClass>(Search::IncludeInactive);
  ASSERT_EQ(stations.size(), 1U);
  EXPECT_EQ(stations[0]->Position(), place);
  EXPECT_THAT(log.Lines(), testing::IsEmpty());
}

TEST_F(SaveGameTest, ABadRecordCostsOnlyItself) {
  // Of the five entries, the first names no known resource, the second leads out of the resource
  // folder, the third lies absurdly far off and the fourth is a number, not a record. Only the
  // last one may yield a bench.
  OpenStore(fmt::format(R"({{"ServiceSaveObject": [{}, {}, {}, 7, {}]}})", Record("Facility/Gone"),
                        Record("../Models/Bench"), Record("Facility/长椅", "1e30"), Record("Facility/长椅")));
  const auto benches = Shop(0).SaveObjectRoot->FindAll<RestChair>();
  ASSERT_EQ(benches.size(), 1U);
  EXPECT_EQ(benches[0]->GetNode().Rotation(), NoRotation);
}

TEST_F(SaveGameTest, APlaceOutsideTheStoreOrBeyondAnyNumberLeavesThePlayerAtTheStartAndTheRestStands) {
  OpenStore();
  const Vec3 start = Player::Instance->Position();
  // 1e38 still fits a float, but 1e400 is beyond even a double, so the reading of the number is
  // tested as well as the bounds of the store.
  for (const char* place : {R"("x": 400, "y": 0)", R"("x": 0, "y": -1e30)", R"("x": 1e38, "y": 0)",
                            R"("x": 1e400, "y": 0)", R"("x": -1e400, "y": 0)"}) {
    OpenStore(fmt::format(R"({{"Gold": 4321, "PlayerPosition": {{{}, "z": 0}}}})", place));
    EXPECT_LT(glm::distance(Player::Instance->Position(), start), 0.05f) << place;
    EXPECT_EQ(Game().Gold, 4321) << place;
  }
}

TEST_F(SaveGameTest, NewItemsAreRestoredOnlyFromASaveOfThisVersionOrALaterOne) {
  // The saved list is empty, so an empty NewItem means that it was taken over. An older or missing
  // version leaves the game's own starting list, which is not empty.
  for (const auto& [version, restored] : {std::pair{"0.1", true}, {"0.2", true}, {"0.05", false}, {"null", false}}) {
    OpenStore(fmt::format(R"({{"Versions": {}, "NewItem": []}})", version));
    EXPECT_EQ(Game().NewItem.empty(), restored) << version;
  }
}

TEST_F(SaveGameTest, ASaveOfAnEarlierVersionLoadsWhole) {
  std::ostringstream full;
  full << std::ifstream(FullStore::SaveFile(), std::ios::binary).rdbuf();
  const Json store = Json::Parse(full.str(), "full store");
  // The first version wrote nothing of the customers.
  const std::set<std::string, std::less<>> later{"UnlockNames",     "PeopleQuantity", "Positive",        "Advertising",
                                                 "AdvertisingTime", "EscalatorInfo",  "ClientSaveObject"};
  // Copies the full save key by key without the later ones. Raw puts the values in unchanged, so
  // the two saves differ only in the missing keys.
  JsonWriter first;
  first.BeginRecord();
  for (const auto& [key, value] : store.Members()) {
    if (!later.contains(key)) first.Key(key).Raw(value.Dump());
  }
  for (const std::string& save : {full.str(), first.EndRecord().Take()}) {
    const LogCapture log(Log::Level::Error);
    OpenStore(save);
    EXPECT_EQ(Game().Gold, store["Gold"].As<int>());
    EXPECT_THAT(log.Lines(), testing::IsEmpty());
  }
}

TEST_F(SaveGameTest, StartingPlayTwiceStartsOneAutosave) {
  OpenStore();
  std::atomic<int> writes = 0;
  // Counts the rename steps, as each finished write of the file has one.
  SaveStore::File().BeforeStep = [&](SafeFile::Step step) { writes += step == SafeFile::Step::Rename; };
  Play(0.5f);
  Game().OnPlay();
  // Eight halves make 4 s and so 4 writes; a second autosave would add its own. Flushing after
  // each half second keeps a pending write from being merged with the next.
  for (int i = 0; i < 8; ++i) {
    Play(0.5f);
    SaveStore::Flush();
  }
  EXPECT_EQ(writes, 4);
}

TEST_F(SaveGameTest, NothingIsSavedBeforeTheLoadNorAfterARestart) {
  Data.Write(SaveFile, R"({"Gold":1234})");
  Launch();
  // The game is launched but has loaded nothing yet. Saving here would replace the player's file
  // with starting values.
  Game().Logout();
  EXPECT_EQ(SavedGame().Dump(), R"({"Gold":1234})");

  OpenStore();
  Play(3);
  Time::SetScale(0);
  Game().Restart();
  // An explicit Save after the restart must be refused as well, or it would bring back the game
  // just deleted.
  Game().Save();
  Play(3);
  SaveStore::Flush();
  EXPECT_TRUE(std::filesystem::is_empty(Data.Path() / ".Save"));
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(SaveGameTest, LoggingOutSavesEvenWhilePaused) {
  OpenStore();
  Time::SetScale(0);
  Game().Gold = 77;
  Game().Logout();
  EXPECT_EQ(SavedGame()["Gold"].As<int>(), 77);
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(SaveGameTest, AShutterRisesAndAFenceSinksBeforeTheyGo) {
  OpenStore();
  // Both kinds of door take about a second, since they are still there at 0.9 s and gone at 1.1 s.
  // The sign gives the way: 10 up for the shutter, 10 down for the fence.
  for (const auto& [shop, way] : {std::pair{&Shop(Dessert), 1.0f}, {Game().OtherShopManagerList.at(0), -1.0f}}) {
    shop->OpenDoor();
    Play(0.9f);
    EXPECT_TRUE(shop->Door->ActiveSelf());
    Play(0.2f);
    EXPECT_FALSE(shop->Door->ActiveSelf());
    EXPECT_EQ(shop->Door->LocalPosition().y, 10 * way);
  }
}

}  // namespace
}  // namespace kelvaro
