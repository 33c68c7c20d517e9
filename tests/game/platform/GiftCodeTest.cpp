/*
 * Redeems gift codes against a local server that gives scripted replies, and follows each reply to
 * the toast, the gold, the save and the log. Redeem lets old toasts run out, sends one code and
 * returns the toasts that follow, while SendAndKeepWaiting leaves a request unanswered so that a
 * test can log out or quit under it. The reply set with Server.Answer has to be in place before
 * the code is sent. The refusals cover damaged replies, oversized ones, bad settings and a
 * certificate for the wrong host.
 */
#include "tests/support/store/GiftCodeFixture.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <string_view>

namespace kelvaro {
namespace {

using testing::ElementsAre;

constexpr const char* Failed = "兑换失败！";
constexpr const char* Succeeded = "兑换成功！奖励发放中...";

class GiftCodeTest : public GiftCodeFixture {
 protected:
  /// Paused, as under the settings panel, so that no customer changes the gold.
  GiftCodeTest() {
    EnterStore();
    Settings().OpenUI();
  }

  /// The toasts that it leads to.
  std::deque<std::string> Redeem(const std::string& code = "CODE") {
    // Toasts left from an earlier redemption would otherwise be returned with the new ones and
    // break the exact ElementsAre checks.
    WaitOutToasts();
    Login().ActivateTapTapCDK(code);
    AwaitToast();
    return Toasted();
  }

  // Returns once the server has recorded the request, so the caller acts while the answer is still
  // outstanding.
  void SendAndKeepWaiting() {
    Server.FallSilent();
    Login().ActivateTapTapCDK("CODE");
    ASSERT_TRUE(Await([&] { return !Server.Requests().empty(); }));
  }
};

TEST_F(GiftCodeTest, SendsASignedRequestAndPaysTheGoldLinesAsRewards) {
  // The fixed digest pins the result for one time, nonce and client, so a change in how they are
  // joined or hashed shows here even if the request below stays consistent with itself.
  EXPECT_EQ(LoginManager::GetSign(1800000000, "abcde", "client-7"), "68467fcb5aa38533fbb6bcb260de9819fd27ad30");
  const LogCapture log;
  const int gold = Game().Gold;
  const int income = Game().Income;
  // Names are matched by case: "Gold" pays 100 and "金币" pays 50, but "gold" adds nothing, which
  // gives the 150 expected below.
  Server.Answer(200, R"({"content":"春","success":true,"custom":[],"content_obj":[{"name":"Gold","number":100},
      {"name":"gold","number":1},{"name":"金币","number":50}]})");

  // The code holds outer spaces, a quote, an accented letter and a backslash. The body below shows
  // the spaces kept, the quote and backslash escaped and the other characters sent as they are.
  EXPECT_THAT(Redeem(R"( 礼包"é\ )"), ElementsAre(Succeeded));
  const auto now = static_cast<int>(Time::UnixSeconds());
  EXPECT_EQ(Server.Requests().at(0).ContentType, "application/json; charset=utf-8");
  EXPECT_EQ(Server.Requests().at(0).Body, R"({"client_id":"client-7","gift_code":" 礼包\"é\\ ","character_id":")" +
                                              Login().ID + R"(","nonce_str":"abcde","timestamp":)" +
                                              std::to_string(now) + R"(,"sign":")" +
                                              LoginManager::GetSign(now, "abcde", "client-7") + R"("})");
  EXPECT_EQ(Game().Gold, gold + 150);
  // A gift raises the gold but is not counted as the day's income.
  EXPECT_EQ(Game().Income, income);
  EXPECT_EQ(SavedGame()["Gold"].As<int>(), gold + 150) << "closing the window now must not cost the gift";
  // Other notices may be present, so this asks only that both reward lines are among them.
  EXPECT_THAT(Notices(), testing::IsSupersetOf({"奖励：100<sprite=0>", "奖励：50<sprite=0>"}));
  EXPECT_EQ(log.Count("兑换成功！春"), 1);
}

TEST_F(GiftCodeTest, ALineOfNoGoldOrLessPaysNothingAndTheOthersStillPay) {
  // The lowest int is included because negating or subtracting it overflows. Each reply puts the
  // number before and after a line of 7, so the gold must rise by exactly 7.
  for (const char* number : {"-2147483648", "-1", "0"}) {
    const int gold = Game().Gold;
    Server.Answer(200, fmt::format(R"({{"content":"","content_obj":[{{"name":"Gold","number":{}}},
        {{"name":"金币","number":7}},{{"name":"Gold","number":{}}}]}})",
                                   number, number));
    EXPECT_THAT(Redeem(), ElementsAre(Succeeded)) << number;
    EXPECT_EQ(Game().Gold, gold + 7) << number;
    EXPECT_EQ(SavedGame()["Gold"].As<int>(), gold + 7) << number;
  }
}

TEST_F(GiftCodeTest, ARefusalOrAnUnreadableReplyGivesOneToastAndNoGold) {
  // A mebibyte of trailing spaces leaves the JSON valid, so the refusal of this reply can come
  // only from its size.
  const std::string padded = Gift + std::string(1 << 20, ' ');
  // In the first reply the line break in the message becomes a space and an exclamation mark is
  // added. In the one with "many", the valid line of 5 is not paid either: a line that cannot be
  // read refuses the whole reply, unlike a line of zero or less.
  const std::tuple<int, std::string, std::string> replies[] = {
      {400, R"({"error":7,"message":"已用过<sprite=0>\n啦","info":{"hint":"x"}})", "已用过<sprite=0> 啦!"},
      {500, "<html>", Failed},
      {400, "{}", Failed},
      {200, "\xff\xfe", Failed},
      {200, "[]", Failed},
      {200, R"({"content":"no lines"})", Failed},
      {200, R"({"content_obj":[{"name":"Gold","number":5},{"name":"Gold","number":"many"}]})", Failed},
      {200, padded, Failed},
  };
  const int gold = Game().Gold;
  for (const auto& [status, body, toast] : replies) {
    Server.Answer(status, body);
    EXPECT_THAT(Redeem(""), ElementsAre(toast)) << body.substr(0, 80);
  }
  // One request for each reply means that a refused code is not sent again by itself.
  EXPECT_EQ(Server.Requests().size(), std::size(replies));
  EXPECT_EQ(Game().Gold, gold);
  // With rich text off, the "<sprite=0>" in a server's message is shown as plain characters and
  // not as an icon.
  EXPECT_FALSE(World::Root().Find<LocalToasts>()->Message->RichText);

  Server.FallSilent();
  Login().GiftCodes.TimeoutSeconds = 0.2f;
  EXPECT_THAT(Redeem(), ElementsAre(Failed));
}

TEST_F(GiftCodeTest, AServersLongTextIsLoggedByItsStartAndToastedToTheBubble) {
  std::string text;
  for (int i = 0; i < 20'000; ++i) text += "礼";
  // The sign takes 3 bytes in UTF-8, so 40 of them are 120 bytes. Cutting by whole characters
  // keeps the logged text valid.
  const std::string start = text.substr(0, 40 * std::string_view("礼").size()) + "…";
  const LogCapture log;
  Server.Answer(400, R"({"error":7,"message":")" + text + R"("})");
  EXPECT_THAT(Redeem(), ElementsAre(testing::StartsWith("礼礼礼")));
  Server.Answer(200, R"({"content":")" + text + R"(","content_obj":[]})");
  EXPECT_THAT(Redeem(), ElementsAre(Succeeded));

  EXPECT_EQ(log.Count(start + "!"), 1);
  EXPECT_EQ(log.Count("兑换成功！" + start), 1);
  for (const std::string& line : log.Lines()) EXPECT_LT(line.size(), 300U) << line.substr(0, 300);
}

TEST_F(GiftCodeTest, NothingIsSentInABadFormOrToAServerThatIsNotTrusted) {
  Server.Answer(200, Gift);
  // This is an e followed by a separate combining accent, a decomposed form that is refused before
  // anything is sent.
  EXPECT_THAT(Redeem("e\u0301"), ElementsAre(Failed));

  GiftCodeSettings& settings = Login().GiftCodes;
  // The copy restores the settings between cases, so each refusal has a single cause.
  const GiftCodeSettings good = settings;
  settings.CaFile.clear();
  EXPECT_THAT(Redeem(), ElementsAre(Failed)) << "an unknown authority";
  settings = good;
  settings.Host.clear();
  EXPECT_THAT(Redeem(), ElementsAre(Failed)) << "no host";
  // Checked once for the three cases above, as the server's list would still hold a request from
  // any of them.
  EXPECT_TRUE(Server.Requests().empty());

  GiftCodeServer impostor("DNS:elsewhere.example");
  impostor.Answer(200, Gift);
  // The impostor's own certificate becomes the authority, so that its signature is accepted and
  // only the host name can cause the refusal.
  Data.Write("authority.pem", impostor.Certificate());
  settings.Host = impostor.Host();
  EXPECT_THAT(Redeem(), ElementsAre(Failed)) << "a trusted certificate for another name";
  EXPECT_TRUE(impostor.Requests().empty());
}

TEST_F(GiftCodeTest, ARewardThatComesAfterLogoutWaitsForItsOwnAccount) {
  const auto wasPaid = [] { return std::ranges::count(Notices(), "奖励：700<sprite=0>"); };
  SendAndKeepWaiting();
  Game().Logout();
  // Toasts of the logout have to be gone, so that the next one is the answer to the gift.
  WaitOutToasts();
  Server.Answer(200, Gift);
  ASSERT_TRUE(AwaitToast());
  EXPECT_THAT(Toasted(), ElementsAre(Succeeded));

  // Another account gets nothing, the owner is paid at the next login, and a second login of the
  // owner pays nothing more.
  for (const auto& [player, payments] : {std::pair{"别人", 0}, {"店长", 1}, {"店长", 0}}) {
    ASSERT_TRUE(LogIn(player) && ReachesPlay());
    EXPECT_EQ(wasPaid(), payments) << player;
    Game().Logout();
  }
}

TEST_F(GiftCodeTest, QuittingDoesNotWaitForASilentServer) {
  SendAndKeepWaiting();
  const auto start = std::chrono::steady_clock::now();
  // Loading the menu has to return although the request is still unanswered.
  Launch(SceneIndex::Menu);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(100)) << "it sat out the time-out";
}

}  // namespace
}  // namespace kelvaro
