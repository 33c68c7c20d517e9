// The fixture of tablet tests: an open store without customers, and the bot.
#pragma once

#include <fmt/format.h>

#include "game/Scripts/Manager/ClientManager.h"
#include "game/Scripts/Manager/ExpressageManager.h"
#include "game/Scripts/SaveObjectClass/StockClerkClass.h"
#include "game/Scripts/UI/Pad/PadUI.h"
#include "game/Scripts/UI/Pad/ShopFrame/ShopFrame.h"
#include "services/LocalAdvertisements.h"
#include "tests/support/store/HandsFixture.h"

namespace kelvaro {

// Helpers return whether the step worked, so a test can assert on each one. Those that tap inside
// the tablet wait for its lock first.
class TabletFixture : public HandsFixture {
 protected:
  static constexpr std::size_t Dessert = 2;

  static PadUI& Pad() { return *PadUI::Instance; }
  static ShopFrame& OrderApp() { return *Pad()._ShopFrame; }
  // The live list and not a copy, so a test sees parcels come and go through it.
  static std::vector<std::string>& Parcels() { return ExpressageManager::Instance->PackageList; }
  static StockClerkClass& Station(std::size_t shop) {
    return *Handle(Shop(shop).SaveObjectRoot->Find<StockClerkClass>());
  }
  // Amounts as the labels spell them: 120 becomes "120<sprite=0>".
  static std::string Coins(std::int64_t amount) { return fmt::format("{}<sprite=0>", amount); }
  // Stricter than the main canvas alone: the tablet itself must be hidden as well.
  static bool IsClosed() {
    return !Pad().FarmRectTransform->ActiveSelf() && UIManager::Instance->MainCanvas->ActiveSelf();
  }

  /// The next frame ends the day.
  static void BringMidnight() {
    Game().Hour = 23;
    Game().Minute = 58;
    Game().KeepTime = 1;
  }

  // False if the tablet is still locked when the time is up.
  bool Ready() {
    return Bot.WaitUntil([] { return !Pad().IsLocked(); }, 2);
  }
  bool Closes() { return Bot.WaitUntil(IsClosed, 2); }
  /// Taps as soon as the tablet lets it.
  bool Tap(Handle<Control> control) { return Ready() && Bot.Tap(control); }
  bool OpenHome() { return Bot.Tap(ContextButtons().PadButton) && Ready(); }
  bool OpenApp(const std::string& name) { return OpenHome() && Bot.TapNamed(name + "App") && Ready(); }

  // Waits slightly longer than the video lasts, even after a failed tap. The result speaks for the
  // tap only, so a test has to check the reward itself.
  bool WatchAdvertisement(Handle<Control> button) {
    const bool tapped = Tap(button);
    Bot.Wait(LocalAdvertisements::VideoSeconds + 0.3f);
    return tapped;
  }

  // One frame is enough to end the day from the time set here; the result then tells whether the
  // tablet unlocked in time.
  bool SitThroughMidnight() {
    BringMidnight();
    Frames(1);
    return Ready();
  }
};

}  // namespace kelvaro
