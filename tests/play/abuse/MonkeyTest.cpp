/*
 * Lets the monkey loose on the whole game in sittings and fails if the game breaks, hangs or
 * cannot be brought back to play. A sitting launches the game, then runs bouts of pranks, meddling
 * after each prank, and after a bout usually looks for a way back. Meanwhile Watch runs after each
 * of the monkey's frames, ticks off the sights met and times how long a bad state has held. The
 * sights are kept across sittings, the times are not.
 */
#include "tests/play/abuse/Monkey.h"

#include <array>
#include <map>
#include <optional>
#include <set>

#include "engine/data/SaveStore.h"
#include "engine/ui/Modal.h"
#include "engine/ui/paint/InterfacePainter.h"
#include "game/Scripts/Manager/UIManager.h"
#include "game/Scripts/SaveObjectClass/Player.h"
#include "game/Scripts/UI/ConfirmUI.h"
#include "game/Scripts/UI/Pad/BankruptUI.h"
#include "game/Scripts/UI/Pad/PadScreen.h"
#include "game/Scripts/UI/Pad/PadUI.h"
#include "game/Scripts/UI/TutorialUI.h"
#include "game/platform/ADManager.h"
#include "game/platform/LoginManager.h"
#include "services/LocalAdvertisements.h"
#include "services/LocalGameStore.h"
#include "tests/play/abuse/AbuseTest.h"
#include "tests/support/store/PlayerBot.h"

namespace kelvaro {
namespace {

constexpr int PranksPerBout = 60;
constexpr int BoutsPerSitting = 4;
// Bounds the search for sights, which would otherwise go on for as long as one is not met.
constexpr int MostSittings = 60;
constexpr int MostTriesToGetOut = 200;
/// Longer than any slide, splash or fade.
constexpr double LongestTransition = 5;
constexpr std::array Rulings{ComplianceCode::LoginSuccess, ComplianceCode::Exited, ComplianceCode::SwitchAccount,
                             ComplianceCode::PlayTimeUsedUp, ComplianceCode::AgeLimit};

bool IsInStore() {
  return Scenes::ActiveIndex() == SceneIndex::Store;
}

bool IsRoaming() {
  return IsInStore() && GameManager::Instance->IsInPlay() && !Modal::IsAnyUp();
}

LocalAdvertisements& Ads() {
  // The cast throws std::bad_cast if another kind of service is installed.
  return dynamic_cast<LocalAdvertisements&>(*ADManager::instance->Service);
}

/// What the monkey must have come across before it may stop.
const std::map<std::string, bool (*)()> Sights{
    {"the menu", [] { return !IsInStore(); }},
    {"the tutorial", [] { return IsInStore() && GameManager::Instance->_TutorialUI->IsRunning(); }},
    {"a tool", [] { return IsInStore() && PlayerBot::Hands().TargetHandItem; }},
    {"an app", [] { return IsInStore() && PadUI::Instance->ActivityPadScreen && !PadUI::Instance->IsSettling(); }},
    {"a day's end", [] { return IsInStore() && PadUI::Instance->IsSettling(); }},
    {"bankruptcy", [] { return IsInStore() && BankruptUI::Instance->BG->ActiveSelf(); }},
    {"a question", [] { return IsInStore() && ConfirmUI::Instance->Background->ActiveSelf(); }},
    {"an advertisement", [] { return Ads().Screen->ActiveSelf(); }},
};

/// What may be so for a moment, but never for long.
const std::map<std::string, bool (*)()> Hangs{
    {"the tablet stays locked",
     [] {
       return IsInStore() && Time::Scale() > 0 && PadUI::Instance->FarmRectTransform->ActiveSelf() &&
              PadUI::Instance->IsLocked();
     }},
    {"the clock stands still",
     [] { return IsRoaming() && (Time::Scale() == 0 || !GameManager::Instance->IsGamePlay); }},
    {"the controls stay away",
     [] {
       return IsRoaming() &&
              !(UIManager::Instance->InputCanvas->ActiveSelf() && UIManager::Instance->MainCanvas->ActiveSelf());
     }},
    {"the hands hold a box without a tool",
     [] { return IsInStore() && PlayerBot::Hands().TargetPackageBox && !PlayerBot::Hands().TargetHandItem; }},
    {"the player has left the floor", [] { return IsInStore() && std::abs(PlayerBot::Feet().y) > 2; }},
};

class LongMonkeyTest : public AbuseTest {
 protected:
  void Sit() {
    Begin();
    for (int bout = 0; bout < BoutsPerSitting && !HasFailure(); ++bout) {
      for (int prank = 0; prank < PranksPerBout && !HasFailure(); ++prank) {
        TheMonkey.Act();
        Meddle();
      }
      // The program may be killed at any moment, too.
      if (Chance.OneIn(BoutsPerSitting)) return;
      ExpectAWayBackToPlay();
    }
  }

  // The callback touches members declared after the monkey; it is first called when a frame is
  // played, by which time they exist.
  Monkey TheMonkey{Chance, [this] { Watch(); }};
  std::set<std::string> Seen;

 private:
  /// A new game, the full store, or whatever the last sitting left.
  void Begin() {
    const std::size_t start = Chance.Below(3);
    // The painter is empty until the first sitting has launched, so it doubles as the sign that a
    // sitting has gone before; the first one deletes nothing.
    if (start < 2 && _painter) SaveStore::DeleteFile();
    if (start == 1) Data.Write(SaveFile, FullStoreSave());
    Options.Desktop = Chance.OneIn(3);
    WallClock += Chance.OneIn(3) ? 7200 : 0;
    Launch(Chance.OneIn(2) ? SceneIndex::Menu : SceneIndex::Store);
    // A one-pixel white bitmap stands for each image, so painting needs no real pictures.
    _painter.emplace([](const std::string&, int) { return Bitmap{1, 1, {255, 255, 255, 255}}; });
    // Times from the last sitting would count against this one.
    _lastWell.clear();
  }

  /// Brings about, at any moment, what would take too long to happen by itself.
  void Meddle() {
    if (Chance.OneIn(4)) _painter->Paint({.Size = Input::ScreenSize()});
    if (Chance.OneIn(30)) Ads().FailPlaying = Chance.OneIn(4);
    if (LoginManager::instance && Chance.OneIn(150)) {
      dynamic_cast<LocalGameStore&>(*LoginManager::instance->Store).ReportCompliance(Chance.Pick(Rulings));
    }
    if (!IsInStore() || !Game().IsGamePlay) return;
    // Four minutes before midnight, so that the day's end is near.
    if (Chance.OneIn(40)) std::tie(Game().Hour, Game().Minute) = std::pair(23, 56);
    if (Chance.OneIn(50)) Game().Gold = Chance.Pick(std::array{0, 100, 9000, 500'000, std::numeric_limits<int>::max()});
    if (Chance.OneIn(25)) {
      const DataObject_Item& item = *Chance.Pick(Game().data->All<DataObject_Item>());
      PackageBox::Create(item.Title, item.Quantity, PlayerBot::Feet() + WorldUp, NoRotation).IsFirst = Chance.OneIn(2);
    }
  }

  void Watch() {
    for (const auto& [sight, shows] : Sights) {
      if (shows()) Seen.insert(sight);
    }
    for (const auto& [hang, holds] : Hangs) {
      double& lastWell = _lastWell.try_emplace(hang, Time::RealNow()).first->second;
      // A state that has held for less than five seconds leaves the last good time alone. Last
      // well at 9.98 and bad from then on, it fails with the first frame at 14.98 or later. The
      // time is then renewed, so a lasting hang is reported about once in five seconds and not on
      // each frame.
      if (holds() && Time::RealNow() - lastWell < LongestTransition) continue;
      EXPECT_FALSE(holds()) << hang;
      lastWell = Time::RealNow();
    }
  }

  void ExpectAWayBackToPlay() {
    // Failing advertisements are switched off first, so that a way out that leads through one is
    // open.
    Ads().FailPlaying = false;
    for (int tries = 0; tries < MostTriesToGetOut && !HasFailure(); ++tries) {
      if (!IsRoaming()) {
        TheMonkey.TryToGetOut();
        continue;
      }
      Input::ReleaseAll();
      const int minute = Game().Minute;
      TheMonkey.Wait(2.5f);
      // The wait itself can end play, at the close of a day for instance; then the way out is
      // looked for again before the save is judged.
      if (!IsRoaming()) continue;
      EXPECT_NE(SavedGame()["Minute"].As<int>(), minute) << "the clock or the autosave has stopped";
      return;
    }
    ADD_FAILURE() << "there is no way back to play";
  }

  std::optional<InterfacePainter> _painter;
  std::map<std::string, double> _lastWell;
};

TEST_F(LongMonkeyTest, NothingItDoesBreaksTheGameOrLeavesItStuck) {
  const LogCapture log(Log::Level::Warning);
  // The usual short form plays 6 sittings, then more until all eight sights have been met, so the
  // number depends on the seed.
  for (int sitting = 0; sitting < Effort(1, 6, 24) || Seen.size() < Sights.size(); ++sitting) {
    ASSERT_LT(sitting, MostSittings) << "it has seen only " << testing::PrintToString(Seen);
    Sit();
    EXPECT_EQ(log.Count(SaveFile), 0) << "the game finds fault with a save of its own";
    // Stops at the first bad sitting, while the diary still ends with the pranks that led to it.
    ASSERT_FALSE(HasFailure()) << "in sitting " << sitting << ", after:\n" << TheMonkey.Diary();
  }
}

}  // namespace
}  // namespace kelvaro
