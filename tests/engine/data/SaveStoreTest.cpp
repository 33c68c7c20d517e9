/*
 * Runs the save store, and the SafeFile beneath it, against real files in a test's data folder.
 * SaveStore is called through static functions that work on the world now running, so a relaunch
 * stands for leaving the game and starting it again. The BeforeStep hook is called ahead of the
 * steps of a write, and tests use it to slow a write down, make it fail or kill the process. The
 * checks then look at three places: the file, its backup and the numbered ".damaged-" copies.
 * Files are mostly laid down after a relaunch and before the first call that needs them, because
 * that call is what reads them.
 */
#include "engine/data/SaveStore.h"

#include <fmt/format.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/WorldTest.h"

namespace kelvaro {
namespace {

namespace fs = std::filesystem;
using Step = SafeFile::Step;

constexpr const char* File = ".Save/SaveFile.es3";
constexpr const char* Backup = ".Save/SaveFile.es3.bak";

struct SaveStoreTest : FrameTest {
  void Relaunch() {
    // Ending the old world finishes its pending write, so the next one finds the file complete.
    Running.reset();
    Running.emplace(WorldOptions{.DataPath = Data.Path()});
  }

  // Makes one whole write and waits for it, so the files can be checked right after. The former
  // contents become the backup: gold 1 and then gold 2 leave 2 in the file and 1 beside it.
  static void SaveGold(int gold) {
    SaveStore::Save("Gold", gold);
    SaveStore::Commit();
    SaveStore::Flush();
  }

  void SetUp() override { Relaunch(); }

  // Empty while a test works on a SafeFile of its own, so that no store uses the same folder
  // meanwhile.
  std::optional<World> Running;
};

TEST_F(SaveStoreTest, APendingWriteIsFinishedAtExitAndKeepsKeysThatWereNotWrittenAgain) {
  Data.Write(File, R"({"Gold": 1, "Other": {"a": [true]}})");
  // Two milliseconds before a step make it likely that the write is still going on when the world
  // ends.
  SaveStore::File().BeforeStep = [](Step) { usleep(2000); };
  SaveStore::Save("Gold", 2);
  SaveStore::Save("Turn", Quat(1, 0, 0, 0));
  SaveStore::Save("Place", Vec3(1, 2.5f, 3));
  SaveStore::Save("Names", std::vector<std::string>{"长椅"});
  SaveStore::Commit();
  EXPECT_EQ(SaveStore::Load("Gold", 0), 2);

  Relaunch();
  // "Other" was neither loaded nor saved here and must come through untouched. Quat takes w first
  // while the file lists it last, so Quat(1, 0, 0, 0) ends in "w":1.0.
  EXPECT_EQ(Data.Read(File), R"({"Gold":2,"Other":{"a":[true]},"Turn":{"x":0.0,"y":0.0,"z":0.0,"w":1.0},)"
                             R"("Place":{"x":1.0,"y":2.5,"z":3.0},"Names":["长椅"]})");
  EXPECT_EQ(SaveStore::Load<Vec3>("Place"), Vec3(1, 2.5f, 3));
  EXPECT_EQ(SaveStore::Load<Quat>("Turn"), NoRotation);
}

TEST_F(SaveStoreTest, AKillAtAnyStepOfAWriteLeavesTheOldContentsOrTheNew) {
  // A fork copies the calling thread alone, so the world is ended before the child is made.
  Running.reset();
  for (int step = 0; step <= static_cast<int>(Step::SyncFolder); ++step) {
    SafeFile file(Data.Path() / File);
    file.Write(R"({"Gold":1})");

    const pid_t writer = fork();
    if (writer == 0) {
      file.BeforeStep = [&](Step now) {
        // SIGKILL cannot be caught, so no destructor or handler gets to tidy up after the write.
        if (now == static_cast<Step>(step)) raise(SIGKILL);
      };
      file.Write(R"({"Gold":2222})");
      // Reached if the step never came. The child then leaves without running the test program's
      // own cleanup, and the parent fails on WIFSIGNALED.
      _exit(0);
    }
    int status = 0;
    waitpid(writer, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << step;

    // The hook runs before its step, so a kill at Rename itself still leaves the old contents. The
    // new ones show from the step after it.
    EXPECT_EQ(Data.Read(File), static_cast<Step>(step) > Step::Rename ? R"({"Gold":2222})" : R"({"Gold":1})") << step;
    // A later write has to cope with whatever the killed one left in the folder.
    file.Write(R"({"Gold":3})");
    EXPECT_EQ(Data.Read(File), R"({"Gold":3})") << step;
  }
}

TEST_F(SaveStoreTest, AFailingDiskKeepsTheOldFileIsReportedOnceAndIsTriedAgain) {
  SaveGold(1);
  const LogCapture log;
  for (int step = 0; step <= static_cast<int>(Step::Rename); ++step) {
    // The step is captured by value because the hook stays in place after the loop variable is
    // gone.
    SaveStore::File().BeforeStep = [=](Step now) {
      if (now == static_cast<Step>(step)) throw std::system_error(ENOSPC, std::generic_category());
    };
    SaveGold(2);
    EXPECT_EQ(Data.Read(File), R"({"Gold":1})") << step;
  }
  // One line for all the rounds: a failure that repeats is not reported again.
  EXPECT_THAT(log.Lines(), testing::ElementsAre(testing::HasSubstr("No space left")));

  SaveStore::File().BeforeStep = [](Step) {};
  SaveGold(3);
  EXPECT_EQ(Data.Read(File), R"({"Gold":3})");
  // The backup holds 1 and not 2, since none of the failed writes of 2 reached the file.
  EXPECT_EQ(Data.Read(Backup), R"({"Gold":1})");
}

TEST_F(SaveStoreTest, ADamagedFileIsMovedAsideAndTheBackupTakesItsPlace) {
  // Cut short, empty, not text, valid JSON that is no record, and a million brackets, which would
  // exhaust the stack of a reader that recursed without a limit.
  const std::string damages[] = {R"({"Gold":12)", "", "\xff\xfe garbage", "[1]", std::string(1'000'000, '[')};
  int number = 0;
  for (const std::string& damage : damages) {
    SaveGold(1);
    SaveGold(2);
    // The relaunch drops what the store holds in memory. Without it, Load would answer from there
    // and never meet the damage.
    Relaunch();
    Data.Write(File, damage);

    const LogCapture log;
    EXPECT_EQ(SaveStore::Load("Gold", 0), 1);
    EXPECT_THAT(log.Lines(), testing::ElementsAre(testing::HasSubstr("SaveFile.es3")));
    // The number goes up by one for each damage, as the copies of earlier rounds are still there.
    EXPECT_EQ(Data.Read(fmt::format("{}.damaged-{}", File, ++number)), damage);
    // The backup is back in the file's place after the Load alone, with no save needed.
    EXPECT_EQ(Data.Read(File), R"({"Gold":1})");
  }
}

TEST_F(SaveStoreTest, APipeInPlaceOfTheFileIsMovedAsideWithoutWaitingForAWriter) {
  SaveGold(1);
  SaveGold(2);
  Relaunch();
  fs::remove(Data.Path() / File);
  // Opening a pipe to read normally blocks until somebody opens it to write, so a plain open would
  // hang here. The old file is removed first because mkfifo refuses a name that exists.
  ASSERT_EQ(mkfifo((Data.Path() / File).c_str(), 0600), 0);

  EXPECT_EQ(SaveStore::Load("Gold", 0), 1);
  EXPECT_TRUE(fs::is_fifo(Data.Path() / (std::string(File) + ".damaged-1")));
}

TEST_F(SaveStoreTest, WithNoBackupADamagedFileMeansNoSaveAndIsStillKept) {
  Data.Write(File, "{");
  EXPECT_FALSE(SaveStore::FileExists());
  SaveGold(1);
  EXPECT_EQ(Data.Read(std::string(File) + ".damaged-1"), "{");
}

TEST_F(SaveStoreTest,
       WithNoGoodBackupTheNewestRecordThatCanBeUsedInPartIsAndEveryDamagedFileIsKeptThoughTheFolderWasReadOnly) {
  // Without a number of gold, this is no save; with a damaged one, a save that is better than none.
  const SafeFile::Check check = [](const Json& record) {
    if (!record["Gold"]) record.Fail("has no gold");
    try {
      record["Gold"].As<int>();
    } catch (const DataError& damage) {
      throw SafeFile::Salvageable(damage.what());
    }
  };
  const std::string mainPart = R"({"Gold": "x", "Day": 1})";
  const std::string backupPart = R"({"Gold": "x", "Day": 2})";
  struct Case {
    std::optional<std::string> Main, Backup;
    /// The day of what is used, if anything is, and what is kept aside, in order.
    std::optional<int> Day;
    std::vector<std::string> Kept;
  };
  // A sound record wins over one usable in part, and between two of the latter the main file wins.
  // With mainPart beside "{}", day 1 is used and both files are kept aside, the main one as number
  // 1. With a sound backup, day 3 is used and the main file alone is kept.
  const Case cases[] = {
      {mainPart, std::nullopt, 1, {mainPart}},
      {mainPart, "{}", 1, {mainPart, "{}"}},
      {mainPart, R"({"Gold": 5, "Day": 3})", 3, {mainPart}},
      {"{", backupPart, 2, {"{", backupPart}},
      {"{", R"({"Gold": 5, "Day": 3})", 3, {"{"}},
      {std::nullopt, backupPart, 2, {backupPart}},
      {"{}", std::nullopt, std::nullopt, {"{}"}},
      {std::nullopt, "[", std::nullopt, {"["}},
  };
  // A folder that is read-only while the file is read, and for the first save after, keeps every file all the same.
  for (const bool readOnly : {false, true}) {
    for (const Case& test : cases) {
      SCOPED_TRACE(fmt::format("{} beside {}{}", test.Main.value_or("nothing"), test.Backup.value_or("nothing"),
                               readOnly ? " in a read-only folder" : ""));
      Running.reset();
      fs::remove_all(Data.Path() / ".Save");
      if (test.Main) Data.Write(File, *test.Main);
      if (test.Backup) Data.Write(Backup, *test.Backup);
      Relaunch();
      bool refusing = readOnly;
      // The hook looks at the flag at each step, so clearing it later lets writes through without
      // a new hook.
      SaveStore::File().BeforeStep = [&](Step) {
        if (refusing) throw std::system_error(EROFS, std::generic_category());
      };

      const LogCapture log;
      EXPECT_EQ(SaveStore::CacheFile(check), test.Day.has_value());
      EXPECT_EQ(SaveStore::Load<int>("Day"), test.Day);
      EXPECT_THAT(log.Lines(), testing::ElementsAre(testing::HasSubstr("SaveFile.es3")));
      SaveGold(6);
      refusing = false;
      // Saving again writes over none of them.
      SaveGold(7);
      // Two saves that succeed replace both the file and its backup, so a damaged one still
      // standing in either place would be lost by now.
      SaveGold(8);
      for (std::size_t i = 0; i < test.Kept.size(); ++i) {
        EXPECT_EQ(Data.Read(fmt::format("{}.damaged-{}", File, i + 1)), test.Kept[i]);
      }
      // The attempts that failed must not have kept the same file twice under a further number.
      EXPECT_FALSE(fs::exists(Data.Path() / fmt::format("{}.damaged-{}", File, test.Kept.size() + 1)));
      EXPECT_EQ(SaveStore::Load<int>("Gold"), 8);
    }
  }
}

TEST_F(SaveStoreTest, OfTheDamagedCopiesTheFirstAndTheNewestAreKeptAndNoNumberServesTwice) {
  Running.reset();
  SafeFile file(Data.Path() / File);
  const auto damaged = [](int start) { return fmt::format("{{damaged at start {}", start); };
  constexpr int Starts = 12;
  for (int start = 1; start <= Starts; ++start) {
    Data.Write(File, damaged(start));
    EXPECT_FALSE(file.Read());
  }
  // A file that was kept already, past the numbers that went, is not kept again; a new one takes a number of its own.
  Data.Write(File, damaged(Starts));
  // A file with the same contents as a kept copy gets that copy's name back instead of a new
  // number.
  EXPECT_EQ(file.KeepAside().filename(), fmt::format("SaveFile.es3.damaged-{}", Starts));
  Data.Write(File, damaged(Starts + 1));
  EXPECT_EQ(file.KeepAside().filename(), fmt::format("SaveFile.es3.damaged-{}", Starts + 1));

  std::vector<int> kept;
  for (const fs::directory_entry& entry : fs::directory_iterator(Data.Path() / ".Save")) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with("SaveFile.es3.damaged-")) continue;
    kept.push_back(std::stoi(name.substr(name.rfind('-') + 1)));
    // The start is part of the contents, so this shows that no copy was renumbered when others
    // were dropped.
    EXPECT_EQ(Data.Read(entry.path()), damaged(kept.back()));
  }
  // A directory is listed in no particular order.
  std::ranges::sort(kept);
  // With 12 starts and one more file, numbers 1, 10, 11, 12 and 13 remain: the first and the four
  // newest.
  EXPECT_EQ(kept, (std::vector{1, Starts - 2, Starts - 1, Starts, Starts + 1}));
}

TEST_F(SaveStoreTest, ALineAboutTheSaveInALongDataFolderQuotesTheFolderByItsStartAndNamesTheFile) {
  // Legal, at nearly four kilobytes.
  fs::path folder;
  // Fifteen names of 250 letters, "a" to "o", make 3765 bytes with their separators. A single name
  // stays below the usual limit of 255.
  for (char name = 'a'; name < 'p'; ++name) folder /= std::string(250, name);
  Running.reset();
  Running.emplace(WorldOptions{.DataPath = Data.Path() / folder});
  Data.Write(folder / File, "{");
  Data.Write(folder / Backup, R"({"Gold": "lots"})");

  const LogCapture log;
  EXPECT_EQ(SaveStore::Load("Gold", 7), 7);
  EXPECT_THAT(log.Lines(), testing::ElementsAre(testing::HasSubstr("…/SaveFile.es3: not valid JSON"),
                                                testing::HasSubstr("…/SaveFile.es3.bak: Gold")));
  // The folder alone is over three times as long as this, so a line that quoted it whole would
  // fail.
  for (const std::string& line : log.Lines()) EXPECT_LT(line.size(), 1000u);
}

TEST_F(SaveStoreTest, DeletingTakesTheBackupAndAPendingWriteWithIt) {
  SaveGold(1);
  // Keeps the first write busy, so that the deletion is likely to come while work is still
  // waiting.
  SaveStore::File().BeforeStep = [](Step) { usleep(2000); };
  SaveStore::Commit();
  SaveStore::Commit();
  SaveStore::DeleteFile();
  EXPECT_FALSE(SaveStore::KeyExists("Gold"));

  Relaunch();
  // An empty folder also rules out a write that ended late and brought the file back.
  EXPECT_TRUE(fs::is_empty(Data.Path() / ".Save"));
}

TEST_F(SaveStoreTest, AValueOfTheWrongTypeOrOneThatCannotBeHeldReadsAsMissingAndABadEntryIsSkipped) {
  Data.Write(File, R"({"Gold": "lots", "Far": -1e400, "Name": "\ud800", "Places": [{"x": 1, "y": 2}, {"x": 1},)"
                   R"({"x": 1e400, "y": 0}, {"x": 3, "y": 4}]})");
  const LogCapture log;
  EXPECT_EQ(SaveStore::Load("Gold", 7), 7);
  EXPECT_EQ(SaveStore::Load("Absent", 8), 8);
  EXPECT_EQ(SaveStore::Load("Far", 9.0f), 9);
  EXPECT_EQ(SaveStore::Load<std::string>("Name"), std::nullopt);
  // Places[1] lacks its y and Places[2] has an x that cannot be held, so the first and the last
  // entry remain, in order.
  EXPECT_EQ(SaveStore::LoadList<Vec2>("Places"), (std::vector<Vec2>{{1, 2}, {3, 4}}));
  // "Absent" adds no line: a key that is not there is no damage.
  EXPECT_THAT(log.Lines(), testing::ElementsAre(testing::HasSubstr("SaveFile.es3: Gold"),
                                                testing::HasSubstr("SaveFile.es3: Far: cannot be read"),
                                                testing::HasSubstr("SaveFile.es3: Name: cannot be read"),
                                                testing::HasSubstr("SaveFile.es3: Places[1].y"),
                                                testing::HasSubstr("SaveFile.es3: Places[2].x: cannot be read")));
}

}  // namespace
}  // namespace kelvaro
