/*
 * Opens the store from damaged saves and checks what the game rescues, what it reports and what it
 * writes back. Several tests build a small JSON save with Record and At, open it, and compare the
 * world and the captured warnings with what is expected. Others write the main file and its backup
 * themselves to see which one is played and whether the damaged one is kept aside. The last test
 * damages a busy store by chance, round after round, and requires the game's own next save to load
 * without complaint.
 */
#include <fmt/format.h>

#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "engine/data/SaveStore.h"
#include "game/Scripts/Manager/ClientManager.h"
#include "game/Scripts/Manager/ExpressageManager.h"
#include "game/Scripts/SaveObjectClass/JanitorCart.h"
#include "game/Scripts/SaveObjectClass/LockerRoom.h"
#include "game/Scripts/SaveObjectClass/PackageBox.h"
#include "game/Scripts/SaveObjectClass/Player.h"
#include "game/Scripts/SaveObjectClass/Rubbish.h"
#include "game/Scripts/Shop/PassageWay.h"
#include "tests/play/abuse/AbuseTest.h"
#include "tests/play/abuse/Vandal.h"

namespace kelvaro {
namespace {

using testing::HasSubstr;

class DamagedSaveTest : public AbuseTest {
 protected:
  // The place goes in as raw JSON, so a caller can pass null or 7 to damage it, while the info is
  // encoded as a JSON string. Info that is itself JSON, such as a shelf's stock, is therefore
  // escaped and stays text.
  static std::string Record(std::string_view resource, std::string_view place, std::string_view info = "") {
    return fmt::format(R"({{"ResourceName": "{}", "PesourceLocation": {}, "ResourceInfo": {},)"
                       R"("PesourceRotation": {{"x": 0, "y": 0, "z": 0, "w": 1}}}})",
                       resource, place, ToJson(info));
  }

  static std::string At(Vec3 place) {
    return fmt::format(R"({{"x": {}, "y": {}, "z": {}}})", place.x, place.y, place.z);
  }

  // A multiset keeps duplicates, so an object put back twice in one place makes the comparison
  // fail just as a lost one does.
  static std::multiset<std::string> FixedObjects() {
    std::multiset<std::string> fixed;
    for (const auto& object : Scenes::Root().FindAll<SaveObjectClass>()) {
      if (object->IsFixed()) fixed.insert(object->ResourceName + At(object->Position()));
    }
    return fixed;
  }
};

TEST_F(DamagedSaveTest, WhatCannotBeBoughtAgainStaysInItsPlaceWithTheStateThatCanBeRead) {
  OpenStore();
  const auto fixed = FixedObjects();
  const Vec3 secondRoom = Shop(3).SaveObjectRoot->FindAll<LockerRoom>().at(1)->GetNode().LocalPosition();

  // Starts after the undamaged store has opened, so only the warnings of the damaged one are
  // counted.
  const LogCapture log(Log::Level::Warning);
  OpenStore(fmt::format(R"({{"ServiceSaveObject": [{}], "ClothingShopSaveObject": [{}], "DessertSaveObject": [{}]}})",
                        Record("Facility/JanitorCart", "null", "Cleaner_2"),
                        Record("Facility/ChangingRoom", At(secondRoom), "True"),
                        Record("Facility/JanitorCart", At({0, 0, -3}))));
  EXPECT_EQ(FixedObjects(), fixed);
  EXPECT_EQ(Scenes::Root().Find<JanitorCart>()->StockClerkName, "Cleaner_2");
  for (const auto& room : Scenes::Root().FindAll<LockerRoom>()) {
    // Only the room whose saved place matches gets the signed state.
    EXPECT_EQ(room->_Escalator->IsSigned, room->GetNode().LocalPosition() == secondRoom);
  }
  EXPECT_EQ(log.Count("is missing; put back"), 3);
}

TEST_F(DamagedSaveTest, WhatWasPaidForAndStandsNowhereComesBackInBoxesAndLitterGoes) {
  const std::string stock = R"([{"ItemName": "沐浴露", "Capacity": {"x": 3}}])";
  OpenStore(fmt::format(R"({{"SupermarketSaveObject": [{}], "MainSaveObject": [{}, {}, {}]}})",
                        Record("Facility/超市小型货架", At({400, 0, 0}), stock),
                        Record("Facility/长椅", At({3, 0, -6})), Record("PackageBox", "7", "洗发水/5/True"),
                        Record("Can", At({400, 0, 0}), "9")));
  Play(5);
  std::map<std::string, int> boxed;
  for (const auto& box : Game().SaveObjectRoot->FindAll<PackageBox>()) {
    EXPECT_NEAR(box->Position().y, 0, 2);
    boxed[box->PackageName] += box->Quantity;
  }
  // The shelf at x = 400 comes back boxed, and so do the 3 items of its stock; the box whose place
  // is the number 7 keeps its 5.
  EXPECT_EQ(boxed, (std::map<std::string, int>{{"超市小型货架", 1}, {"沐浴露", 3}, {"长椅", 1}, {"洗发水", 5}}));
  EXPECT_FALSE(Game().SaveObjectRoot->Find<Rubbish>());
}

TEST_F(DamagedSaveTest, AHugeNameIsReportedInAShortLine) {
  const LogCapture log(Log::Level::Warning);
  // Shifting 1 by 22 gives a name of 4,194,304 characters, of which the warning may show the first
  // 40.
  OpenStore(fmt::format(R"({{"MainSaveObject": [{}]}})", Record(std::string(std::size_t{1} << 22, 'x'), "null")));
  EXPECT_EQ(log.Count(": MainSaveObject: \"" + std::string(40, 'x') + "…\" is unknown; passed over"), 1);
  for (const std::string& line : log.Lines()) EXPECT_LT(line.size(), 500U);
}

TEST_F(DamagedSaveTest, ThePlayerIsNeverShutIn) {
  OpenStore();
  const Vec3 start = Player::Instance->Position();
  const auto inside = [](const ShopManager& shop) { return shop.GetNode().ToWorld({0, 0, -2}); };
  const Vec3 dessert = inside(Shop(2));
  // The three places are worked out once, before the loop reopens the store, because they are read
  // from objects of the store now open.
  for (const Vec3 place :
       {dessert, inside(*Game().OtherShopManagerList.at(0)), PassageWay::Instance->CourierPoint_Root->Position()}) {
    OpenStore(fmt::format(R"({{"PlayerPosition": {}}})", At(place)));
    EXPECT_LT(glm::distance(Player::Instance->Position(), start), 0.05f) << At(place);
  }
  // The same spot is accepted once the save says that the shop is leased, so it was the missing
  // lease that sent the player back to the start.
  OpenStore(fmt::format(R"({{"PlayerPosition": {}, "DessertSigned": true}})", At(dessert)));
  EXPECT_LT(glm::distance(Player::Instance->Position(), dessert), 0.05f);
}

TEST_F(DamagedSaveTest, TheStoreIsNeverClosedToCustomers) {
  const LogCapture log(Log::Level::Warning);
  OpenStore(R"({"ServiceSigned": false, "SupermarketSigned": false, "EscalatorInfo": [false, false, false, true],)"
            R"("UnlockNames": ["Nobody"]})");
  EXPECT_TRUE(Shop(0).IsSigned && Shop(1).IsSigned);
  EXPECT_GT(ClientManager::Instance->ActiveCustomers(), 0);
  // ElementsAre wants exactly these four lines in this order, in which EscalatorInfo comes last
  // although the save names it before UnlockNames.
  EXPECT_THAT(log.Lines(), testing::ElementsAre(HasSubstr("ServiceSigned"), HasSubstr("SupermarketSigned"),
                                                HasSubstr("UnlockNames"), HasSubstr("EscalatorInfo")));
}

// Most cases put a damaged main file beside a good backup; one has no main file, and the last has
// a good one and a folder in the backup's place. Gold of 536588 marks the good save, so a game
// that started anew would show another amount.
TEST_F(DamagedSaveTest, ASaveThatCannotStandForTheStoreGivesWayToItsBackupAndNothingIsLost) {
  OpenStore();
  Game().Gold = 536588;
  Game().Save();
  const std::string good = SavedGame().Dump();
  const std::string main = SaveFile;
  const std::string backup = main + ".bak";
  const std::string aside = main + ".damaged-1";

  struct Damage {
    const char* Name;
    /// Nothing for a missing file.
    std::optional<std::string> Main;
    bool FolderAsBackup = false;
  };
  // 5365880000 does not fit a 32-bit int, whose limit is 2147483647, and 1e400 is beyond a double,
  // whose limit is about 1.8e308.
  const Damage damages[] = {
      {"gold as text", R"({"Gold": "536588 gold", "Day": 3})"},
      {"gold as a list", R"({"Gold": [536588]})"},
      {"a fraction of gold", R"({"Gold": 1.5})"},
      {"gold out of range", R"({"Gold": 5365880000})"},
      {"a huge text for gold", fmt::format(R"({{"Gold": "{}"}})", std::string(std::size_t{1} << 22, '5'))},
      {"a month out of range", R"({"Month": 13})"},
      {"a lease as text", R"({"DessertSigned": "yes"})"},
      {"gold beyond any number", R"({"Gold": 1e400, "Day": 3})"},
      {"every shelf in a list of its own",
       fmt::format(R"({{"Gold": 1, "SupermarketSaveObject": [[{}], [{}]]}})", Record("Facility/超市小型货架", "null"),
                   Record("Facility/超市小型货架", "null"))},
      {"no customer that can be read", R"({"Gold": 1, "ClientSaveObject": [[{"ResourceName": "x"}], {}]})"},
      {"no parcel that can be read", R"({"Gold": 1, "PackageList": [7]})"},
      {"no keys", "{}"},
      {"none of the game's keys", R"({"asd": "sdf"})"},
      {"no main file", std::nullopt},
      {"a folder as backup", good, true},
  };
  for (const Damage& damage : damages) {
    SCOPED_TRACE(damage.Name);
    // The running game is ended before its files are replaced, and the folder is emptied so that
    // what one case leaves behind cannot serve the next.
    Quit();
    std::filesystem::remove_all(Data.Path() / ".Save");
    if (damage.Main) Data.Write(main, *damage.Main);
    if (damage.FolderAsBackup) {
      std::filesystem::create_directories(Data.Path() / backup / "inside");
    } else {
      Data.Write(backup, good);
    }
    const LogCapture log(Log::Level::Warning);
    Launch();
    if (!PlayUntil([] { return Game().IsGamePlay; }, 3)) {
      ADD_FAILURE() << "play did not start";
      continue;
    }
    EXPECT_EQ(Game().Gold, 536588);

    Game().Gold += 1;
    Play(2.5f);
    EXPECT_EQ(SavedGame()["Gold"].As<int>(), 536589);
    // The backup may hold the amount from before the change or after it, but nothing less.
    EXPECT_GE(Json::ReadFile(Data.Path() / backup)["Gold"].As<int>(), 536588);
    if (damage.FolderAsBackup) {
      EXPECT_TRUE(std::filesystem::is_directory(Data.Path() / aside / "inside"));
    } else if (damage.Main) {
      EXPECT_EQ(Data.Read(aside), *damage.Main);
    }
    EXPECT_THAT(log.Lines(), testing::ElementsAre(HasSubstr("SaveFile.es3")));
  }
}

TEST_F(DamagedSaveTest, OneEntryThatCannotBeReadAmongGoodOnesCostsOnlyItselfThoughThereIsABackup) {
  Data.Write(std::string(SaveFile) + ".bak", R"({"Gold": 2})");
  const LogCapture log(Log::Level::Warning);
  OpenStore(fmt::format(R"({{"Gold": 1, "MainSaveObject": [[{}], {}]}})", Record("PackageBox", "null", "长椅/1/True"),
                        Record("PackageBox", At({0, 1, -7}), "长椅/1/True")));
  // 1 is the main file's gold and 2 the backup's, so this shows that the main file was played.
  EXPECT_EQ(Game().Gold, 1);
  EXPECT_EQ(Game().SaveObjectRoot->FindAll<PackageBox>().size(), 1U);
  EXPECT_THAT(log.Lines(), testing::ElementsAre(HasSubstr("MainSaveObject[0]")));
  EXPECT_FALSE(std::filesystem::exists(Data.Path() / (std::string(SaveFile) + ".damaged-1")));
}

TEST_F(DamagedSaveTest, WithNoGoodBackupWhatCanBeReadIsPlayedAndTheDamagedSaveIsKept) {
  const std::string damaged = R"({"Gold": "536588 gold", "Day": 3, "DessertSigned": true})";
  const LogCapture log(Log::Level::Warning);
  OpenStore(damaged);
  EXPECT_EQ(Game().Day, 3);
  EXPECT_TRUE(Shop(2).IsSigned);
  EXPECT_EQ(log.Count("what can be read of the file is used"), 1);
  Play(2.5f);
  // Neither the autosave, which 2.5 seconds leave room for, nor this save may overwrite the copy
  // set aside.
  Game().Save();
  EXPECT_EQ(SavedGame()["Day"].As<int>(), 3);
  EXPECT_EQ(Data.Read(std::string(SaveFile) + ".damaged-1"), damaged);
}

class LongDamagedSaveTest : public DamagedSaveTest {
 protected:
  /// The full store, with what its save lacks: staff, boxes, litter and parcels.
  Json BusySave() {
    OpenStore(FullStoreSave());
    for (const auto& station : Scenes::Root().FindAll<StockClerkClass>()) {
      station->Spawn(station->StockClerkClasseList.front()->Title);
    }
    for (const char* title : {"长椅", "沐浴露", "汉堡物料", ""}) {
      const Vec3 place{Chance.Between(-9, 9), 0, -7};
      PackageBox::Create(title, 1, place + WorldUp, NoRotation);
      Instantiate(Chance.Pick(ClientManager::Instance->RubbishsPrefab), *Game().SaveObjectRoot, place, NoRotation);
      // The empty title goes into a box as it is, but the parcel gets 食用油 in its place.
      ExpressageManager::Instance->PackageList.push_back(fmt::format("{}&1", *title ? title : "食用油"));
    }
    Game().Save();
    return SavedGame();
  }

  static void ExpectPlayable() {
    const Vec3 feet = Player::Instance->Position();
    EXPECT_NEAR(feet.y, 0, 3);
    EXPECT_TRUE(Shop(0).IsSigned);
    EXPECT_GE(ClientManager::Instance->DrawEscalator(), 0);
    EXPECT_TRUE(ClientManager::Instance->DrawKind());
  }
};

TEST_F(LongDamagedSaveTest, ARandomlyDamagedSaveLoadsPlaysAndIsSavedWhole) {
  const Json save = BusySave();
  const auto fixed = FixedObjects();
  // The rounds bring many warnings; they are kept off the output and read from the capture
  // instead.
  Log::PrintFrom(Log::Level::Error);
  for (int round = 0; round < Effort(4, 12, 40) && !HasFailure(); ++round) {
    SCOPED_TRACE(fmt::format("round {}", round));
    LogCapture log(Log::Level::Warning);
    OpenStore(Vandal(Chance, Chance.Pick(std::array{10, 40, 150})).Damage(save));
    EXPECT_GT(log.Count(SaveFile), 0);
    Play(static_cast<float>(Effort(3, 6, 30)));
    ExpectPlayable();
    EXPECT_EQ(FixedObjects(), fixed);

    // An offer of offline earnings holds the autosave back, so this save is asked for.
    Game().Save();
    const int complaints = log.Count(SaveFile);
    OpenStore();
    // The count must not grow on reloading: the save that the game has just written from the
    // damaged one has to be whole.
    EXPECT_EQ(log.Count(SaveFile), complaints) << log.Lines().back();
  }
}

}  // namespace
}  // namespace kelvaro
