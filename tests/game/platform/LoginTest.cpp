/*
 * Takes the player from the splash through login and compliance into the store, and checks what
 * the local game store keeps between starts. Failures are injected through Store().Failing and
 * ComplianceAnswer, and results are read from toasts, the log, the active scene and the files
 * under GameStore. Opening the menu again stands for a new start, which the ledger tests use to
 * see what is loaded, repaired and written back. Most checks let some time play first, since
 * answers from the store arrive in later frames.
 */
#include <fmt/format.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "game/Scripts/UI/MenuUI.h"
#include "game/platform/AndroidProcessData.h"
#include "game/platform/Leaderboards.h"
#include "tests/support/store/EntryFixture.h"

namespace kelvaro {
namespace {

using testing::ElementsAre;
using Operation = LocalGameStore::Operation;

// The code and text reappear in what the tests look for: "42,down" in the log and "down" at the
// end of the toast.
const StoreFailure Outage{StoreFailure::Cause::Store, 42, "down"};

class LoginTest : public EntryFixture {
 protected:
  static MenuUI& Menu() { return *Scenes::Root().Find<MenuUI>(); }
  static bool OffersLogin() { return Menu().TapTapLoginButton->IsReachable(); }

  // The callback writes to a local, so the frames have to run before this returns. An answer that
  // has not come by then reads as no account.
  bool HasAccount() {
    bool has = false;
    Store().GetCurrentAccount(
        [&](const StoreResult<std::optional<StoreAccount>>& now) { has = now.Value.has_value(); });
    Frames(2);
    return has;
  }
};

TEST_F(LoginTest, TheSplashIsLongOnlyOnceAndARememberedAccountOpensTheStoreOnce) {
  const LogCapture log;
  Launch(SceneIndex::Menu);
  // The button is still missing after 1.6 seconds and has to work by 1.9, which brackets the
  // length of the first splash.
  Play(1.6f);
  EXPECT_FALSE(OffersLogin());
  Play(0.3f);
  ASSERT_TRUE(LogIn());
  Play(0.1f);
  const std::string id = Login().ID;

  OpenMenu();
  int loads = 0;
  // Replaces the store scene with a counter, so that the three quick logins below can be seen to
  // cause a single load.
  Scenes::Register(SceneIndex::Store, "Store", [&](Node&) { ++loads; });
  for (int taps = 0; taps < 3; ++taps) Menu().Login();
  Play(1);
  EXPECT_EQ(loads, 1);
  EXPECT_EQ(Login().ID, id);
  EXPECT_THAT(Toasted(), ElementsAre("欢迎游玩！"));
  // Handlers left on these events would respond again at the next login.
  EXPECT_TRUE(Login().IsLoginEvent.IsEmpty() && Login().OpenGameEvent.IsEmpty());

  Scenes::Load(SceneIndex::Menu);
  // The splash has been shown in this process, so 0.4 seconds are now enough for the button to
  // appear.
  Play(0.4f);
  EXPECT_TRUE(OffersLogin());
  // The client token must not reach the log.
  EXPECT_EQ(log.Count(Login().TapTap_clientToken), 0);
}

TEST_F(LoginTest, TheWelcomeToastSaysItOnASmallScreenAndABlankToastNeverShows) {
  Launch(SceneIndex::Menu);
  Input::SetScreenSize({1024, 768});
  Play(2);
  ASSERT_TRUE(LogIn());
  const LocalToasts& toasts = *World::Root().Find<LocalToasts>();
  // The text is judged only when the bubble is fully faded in, at its final layout.
  ASSERT_TRUE(Bot.WaitUntil([&] { return toasts.Bubble->ActiveSelf() && toasts.Bubble->Alpha == 1; }, 1));
  EXPECT_EQ(toasts.Message->Text, "欢迎游玩！");
  EXPECT_THAT(Label::Overflowing(), testing::Not(testing::Contains(toasts.Message)));

  WaitOutToasts();
  // Besides common white space this tries the ideographic space and a lone byte that is not valid
  // UTF-8.
  for (const char* blank : {"", " ", "\n\t", "\u3000", "\xff"}) AndroidProcessData::ToastStringShow(blank);
  Play(0.5f);
  EXPECT_TRUE(Toasted().empty());
  EXPECT_FALSE(toasts.Bubble->ActiveSelf());
}

TEST_F(LoginTest, AFailedLoginIsToastedAndCanBeTriedAgain) {
  OpenMenu();
  ASSERT_TRUE(Tap("登录游戏") && Tap("取消"));
  // Login itself fails here, and further down the query for the current account. Both give the
  // same text, so together with the cancelled try the three attempts leave two toasts.
  Store().Failing = {{Operation::Login, Outage}};
  ASSERT_TRUE(Tap("登录游戏"));
  Play(0.2f);
  Store().Failing = {{Operation::CurrentAccount, Outage}};
  ASSERT_TRUE(Tap("登录游戏"));
  Play(0.2f);
  EXPECT_THAT(Toasted(), ElementsAre("取消登录！", "登录失败，出现异常：down"));
  EXPECT_EQ(Login().ID, "");

  Store().Failing.clear();
  ASSERT_TRUE(LogIn());
  Play(0.5f);
  EXPECT_EQ(Scenes::ActiveIndex(), SceneIndex::Store);
}

TEST_F(LoginTest, EveryRefusalOfComplianceLeadsBackToTheLoginButton) {
  // Blocks tells whether a window appears that has to be left through its button, and KeepsAccount
  // whether the store still has the account afterwards. Codes 1000 and 1200 keep it, the rest log
  // it out.
  const struct {
    int Code;
    bool Blocks;
    bool KeepsAccount;
  } refusals[] = {{1000, false, true}, {1200, false, true}, {1001, false, false}, {9002, false, false},
                  {1100, true, false}, {1030, true, false}, {1050, true, false}};
  OpenMenu();
  for (const auto& [code, blocks, keepsAccount] : refusals) {
    SCOPED_TRACE(code);
    // The first two codes leave an account behind, which would otherwise carry over into the next
    // pass.
    Store().Logout();
    Store().ComplianceAnswer = code;
    ASSERT_TRUE(LogIn());
    Play(0.5f);
    // The tap is both check and way out: it succeeds only where a block is shown, and it then
    // closes the block.
    ASSERT_EQ(Bot.TapText("切换账号"), blocks);
    Play(0.2f);
    EXPECT_TRUE(OffersLogin());
    EXPECT_EQ(HasAccount(), keepsAccount);
    // A block that left the game paused would show here as a scale of 0.
    EXPECT_EQ(Time::Scale(), 1);
  }
}

TEST_F(LoginTest, TheBlockKeepsOneCloudSaveAndOutlastsTheSettingsPause) {
  const LogCapture log;
  EnterStore();
  // Writes the save file first, as the archive is later compared with it byte for byte.
  Game().Save();
  Settings().OpenUI();
  const auto block = [] {
    Store().ReportCompliance(ComplianceCode::AgeLimit);
    Play(0.2f);
  };
  // Listing and creating would both fail, yet one error is expected for the one block.
  Store().Failing = {{Operation::ArchiveList, Outage}, {Operation::CreateArchive, Outage}};
  block();
  EXPECT_EQ(log.Count("42,down"), 1);
  Login()._FCM->Close();
  EXPECT_EQ(Time::Scale(), 0) << "the settings are still open";

  Store().Failing.clear();
  block();
  // The second block must find the archive made by the first, so only one creation is logged.
  block();
  EXPECT_EQ(log.Count("处理存档创建成功"), 1);
  EXPECT_EQ(Data.Read("GameStore/archives/" + Login().ID + "-0"), Data.Read(SaveFile));
  Settings().CloseUI();
  EXPECT_EQ(Time::Scale(), 0) << "the block is still up";

  ASSERT_TRUE(Tap("退出游戏"));
  EXPECT_TRUE(Application::Get().QuitRequested);
}

TEST_F(LoginTest, LeaderboardsKeepTheBestProfitAndSumThePointsOfEachAccount) {
  // 甲 plays last and is the account whose rows are read. Its best profit stays 300 despite the
  // later -50, second to 900, while its litter adds up to 2 and leads over 1.
  for (const auto& [player, profit] : {std::pair{"甲", 300}, {"乙", 900}, {"甲", -50}}) {
    OpenMenu();
    Store().Logout();
    ASSERT_TRUE(LogIn(player));
    SubmitScore(Leaderboard::DailyProfit, profit);
    SubmitScore(Leaderboard::Litter, 1);
  }
  OpenLeaderboard(Leaderboard::DailyProfit);
  EXPECT_TRUE(Bot.Reads("第 2 名　我的成绩：300"));
  ASSERT_TRUE(Bot.Tap(Store().Page->Boards.at(2).Tab));
  EXPECT_TRUE(Bot.Reads("第 1 名　我的成绩：2 件"));
}

TEST_F(LoginTest, ADamagedPartOfTheLedgerCostsOnlyItselfADamagedLedgerGivesWayToItsBackupAndEitherIsKeptAside) {
  // Builds a ledger in which the second of three scores and the second of two archives can be
  // replaced. The neighbours stay valid, so a test can see that damage does not spread to them.
  const auto ledger = [](std::string_view secondScore, std::string_view secondArchive) {
    return fmt::format(
        R"({{"Player": "甲", "IsLoggedIn": false, "Scores": [{{"Board": "b", "Player": "甲", "Score": 1}},
        {}, {{"Board": "b", "Player": "丙", "Score": 3}}], "Archives": [{{"Player": "甲", "Name": "一", "Summary": "",
        "Extra": "", "Playtime": 0}}, {}]}})",
        secondScore, secondArchive);
  };
  const std::string score = R"({"Board": "b", "Player": "乙", "Score": 2})";
  const std::string archive = R"({"Player": "甲", "Name": "二", "Summary": "", "Extra": "", "Playtime": 5})";
  const std::string good = ledger(score, archive);
  // Each case gives the stored text and what must survive it. A score of "many" or 1e400 costs
  // that entry, leaving 1 and 3, while an unknown member costs nothing, even one nested 200 deep.
  // Text cut after 100 bytes, or wrapped in an array, yields nothing without a backup. Where a
  // whole list is unusable and a backup exists, both lists come from the backup, as in the case
  // that names just 二 but ends with 一 and 二.
  const struct {
    std::string Text;
    std::vector<std::int64_t> Scores;
    std::vector<std::string> Archives;
    /// None when empty.
    std::string Backup;
  } cases[] = {
      {ledger(R"({"Board": "b", "Player": "乙", "Score": "many"})", archive), {1, 3}, {"一", "二"}},
      {ledger(score, R"({"Player": "甲", "Name": "二", "Summary": "", "Extra": "", "Playtime": "long"})"),
       {1, 2, 3},
       {"一"}},
      {ledger(score, "7"), {1, 2, 3}, {"一"}},
      {ledger(R"({"Board": "b", "Player": "乙", "Score": 2, "Note": "a member of a later ledger"})", archive),
       {1, 2, 3},
       {"一", "二"}},
      {R"({"Player": "甲", "Scores": {"Board": "b"}, "Archives": [)" + archive + "]}", {}, {"二"}},
      {ledger(score, archive).substr(0, 100), {}, {}},
      {"[" + ledger(score, archive) + "]", {}, {}},
      {ledger(R"({"Board": "b", "Player": "乙", "Score": 1e400})", archive), {1, 3}, {"一", "二"}},
      {ledger(score, R"({"Player": "甲", "Name": "二", "Summary": "", "Extra": "", "Playtime": -1e400})"),
       {1, 2, 3},
       {"一"}},
      {ledger(R"({"Board": "b", "Player": "\ud800", "Score": 2})", archive), {1, 3}, {"一", "二"}},
      {ledger(score, "{\"Player\": \"甲\", \"Name\": \"\xff\", \"Summary\": \"\", \"Extra\": \"\", \"Playtime\": 5}"),
       {1, 2, 3},
       {"一"}},
      {ledger(R"({"Board": "b", "Player": "乙", "Score": 2, "Note": )" + std::string(200, '[') + std::string(200, ']') +
                  "}",
              archive),
       {1, 2, 3},
       {"一", "二"}},
      // What is lost with a list is in the backup.
      {R"({"Player": "甲", "Scores": "x", "Archives": [)" + archive + "]}", {1, 2, 3}, {"一", "二"}, good},
      {R"({"Player": "甲", "Scores": [)" + score + R"(], "Archives": {}})", {1, 2, 3}, {"一", "二"}, good},
      {R"({"Player": "甲", "Scores": [7, {"Board": "b"}], "Archives": [)" + archive + "]}",
       {1, 2, 3},
       {"一", "二"},
       good},
  };
  for (const auto& [text, scores, archives, backup] : cases) {
    SCOPED_TRACE(text);
    // Removes backups and set-aside copies of the previous case, which would otherwise be taken
    // for this one's.
    std::filesystem::remove_all(Data.Path() / "GameStore");
    Data.Write("GameStore/ledger.json", text);
    if (!backup.empty()) Data.Write("GameStore/ledger.json.bak", backup);
    {
      // The capture covers the first start alone, the one that has to report where the damaged
      // ledger went.
      const LogCapture log;
      OpenMenu();
      EXPECT_EQ(log.Count("ledger.json.damaged-1"), 1);
    }
    // The second start reads what the first one left, so it must not find damage again.
    OpenMenu();
    ASSERT_TRUE(LogIn("甲"));
    Play(0.2f);
    // The files of both archives are there, whatever their entries hold, and a new archive takes neither.
    const std::string archiveFile = "GameStore/archives/" + Login().ID;
    // Both files exist even where one archive entry was lost. The new archive must therefore look
    // at the files and not just count entries, or it would overwrite one.
    for (const char* number : {"-0", "-1"}) Data.Write(archiveFile + number, number);
    Data.Write("copy", "new");
    Store().CreateArchive({"三", "", "", 0}, Data.Path() / "copy", [](const StoreResult<ArchiveDescription>&) {});
    Store().Logout();
    Launch(SceneIndex::Menu);

    const Json kept = Json::Parse(Data.Read("GameStore/ledger.json"), "ledger");
    std::vector<std::int64_t> keptScores;
    for (const Json& entry : kept["Scores"].Items()) keptScores.push_back(entry["Score"].As<std::int64_t>());
    std::vector<std::string> keptArchives;
    for (const Json& entry : kept["Archives"].Items()) keptArchives.push_back(entry["Name"].As<std::string>());
    // Scores may come in any order, but the archives are compared in sequence, with the new one at
    // the end.
    EXPECT_THAT(keptScores, testing::UnorderedElementsAreArray(scores));
    std::vector<std::string> withNew = archives;
    withNew.push_back("三");
    EXPECT_EQ(keptArchives, withNew);
    for (const char* number : {"-0", "-1"}) EXPECT_EQ(Data.Read(archiveFile + number), number);

    // The set-aside copy must equal the damaged text byte for byte, so that nothing is lost by the
    // repair.
    EXPECT_EQ(Data.Read("GameStore/ledger.json.damaged-1"), text);
    EXPECT_FALSE(std::filesystem::exists(Data.Path() / "GameStore/ledger.json.damaged-2")) << "kept at every start";
  }
}

TEST_F(LoginTest, ANameInTheLedgerLongerThanTheLoginTakesIsShownCutToItsRow) {
  const auto repeated = [](int times) {
    std::string name;
    for (int i = 0; i < times; ++i) name += "宽";
    return name;
  };
  // One name is far too long and the other has exactly the greatest length, to test both sides of
  // the limit.
  Data.Write("GameStore/ledger.json",
             fmt::format(R"({{"Scores": [{{"Board": "daily-profit", "Player": "{}", "Score": 5}},
                 {{"Board": "daily-profit", "Player": "{}", "Score": 4}}]}})",
                         repeated(20'000), repeated(StoreLedger::LongestName)));
  OpenMenu();
  ASSERT_TRUE(LogIn());
  OpenLeaderboard(Leaderboard::DailyProfit);
  Play(0.2f);
  const std::vector<LeaderboardPage::Row>& rows = Store().Page->Rows;
  // The ellipsis takes the place of the last character, so a cut name is as long as the longest
  // whole one.
  EXPECT_EQ(rows.at(0).Player->Text, repeated(StoreLedger::LongestName - 1) + "…");
  EXPECT_EQ(rows.at(1).Player->Text, repeated(StoreLedger::LongestName));
  EXPECT_THAT(Label::Overflowing(), testing::IsEmpty());
}

TEST_F(LoginTest, ADamagedLedgerOrBadSettingsAreNamed) {
  const LogCapture log;
  // A player that is a number must be reported with file and field, yet login still has to work.
  Data.Write("GameStore/ledger.json", R"({"Player": 7})");
  OpenMenu();
  EXPECT_EQ(log.Count("ledger.json: Player"), 1);
  EXPECT_TRUE(LogIn());

  // Each text has a single bad value: a host with a path and query, a certificate file that does
  // not exist, and an unaccepted client ID. The error must name the path to that field.
  for (const auto& [settings, field] : {std::pair{R"({"GiftCodes": {"Host": "a.example/x?"}})", "GiftCodes.Host"},
                                        {R"({"GiftCodes": {"CaFile": "gone.pem"}})", "GiftCodes.CaFile"},
                                        {R"({"GameStore": {"ClientID": "x"}})", "GameStore.ClientID"}}) {
    UseServices(settings);
    EXPECT_THAT([&] { ServiceSettings::Load(Options.ServicesFile); },
                testing::ThrowsMessage<DataError>(testing::HasSubstr(field)));
  }
}

}  // namespace
}  // namespace kelvaro
