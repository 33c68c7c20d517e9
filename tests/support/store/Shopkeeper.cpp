/*
 * Runs the shopkeeper's life from the first menu through one day after another. `PlayDay`
 * alternates single pieces of work with short pauses until midnight, then `Settle` fills in the
 * day's report and taps the settlement away. Chores add their failures to the same report through
 * `Did`. Since each frame the bot plays also goes to the sales watch, sales are noticed while it
 * walks, waits or taps.
 */
#include "tests/support/store/Shopkeeper.h"

#include <fmt/format.h>

#include "game/Scripts/Manager/ClientManager.h"
#include "game/Scripts/Manager/GameManager.h"
#include "game/Scripts/SaveObjectClass/Placed.h"
#include "game/Scripts/SaveObjectClass/StockClerkClass.h"
#include "game/Scripts/UI/Pad/BankruptUI.h"
#include "game/Scripts/UI/Pad/DailySettlementFrame.h"
#include "game/Scripts/UI/Pad/PadUI.h"

namespace kelvaro {
namespace {

// The longest wait, in seconds, for a text to tap or for the settlement to finish.
constexpr float ScreenPatience = 10;
/// A person needs a moment to see what to do next, and to read a page.
constexpr float ThinkingSeconds = 1;
constexpr float ReadingSeconds = 4;
/// From this hour on the tablet is left alone: midnight would take it away in the middle of an order.
constexpr int LastHour = 23;

}  // namespace

int DayReport::Profit() const {
  int profit = -Overheads;
  for (const auto& [shop, margin] : Margins) profit += margin;
  return profit;
}

Shopkeeper::Shopkeeper(bool idle) : _idle(idle) {
  // The hook captures `this`, so the object must stay where it is; its copy constructor is
  // deleted.
  _bot.PlayFrame = [this] {
    World::Current().Frame(Time::FixedDelta);
    _sales.Look();
  };
}

bool Shopkeeper::ComeIn() {
  const auto choose = [&](std::string_view text) {
    bool tapped = false;
    // Once the tap has worked `tapped` stays true, so checking the condition again cannot tap a
    // second time.
    _bot.WaitUntil([&] { return tapped = tapped || _bot.TapText(text); }, ScreenPatience);
    _bot.Wait(ReadingSeconds);
    return tapped;
  };
  if (!choose("登录游戏") || !choose("确认登录") || !choose("开始教程")) return false;
  while (PlayerBot::Reads("下一页")) {
    if (!choose("下一页")) return false;
  }
  if (!choose("关闭教程") || !GameManager::Instance->IsGamePlay) return false;
  ReadPlan();
  return true;
}

DayReport Shopkeeper::PlayDay() {
  while (!IsMidnight()) {
    if (!_idle) Work();
    // The pause ends early at midnight, so no further work is begun once the settlement starts.
    _bot.WaitUntil(IsMidnight, ThinkingSeconds);
  }
  Settle();
  return std::exchange(_today, {});
}

void Shopkeeper::Work() {
  // A held box comes first, as the hands must be free for other chores. One call does at most one
  // job that succeeds.
  if (UseHeldBox() || PickUpLitter()) return;
  if (GameManager::Instance->Hour < LastHour && (OrderGoods() || Invest())) return;
  if (!FetchBox()) ClearTable();
}

void Shopkeeper::Settle() {
  const GameManager& game = *GameManager::Instance;
  // Overheads and margins are taken before waiting for the settlement, gold only after it, when
  // the bills are paid.
  _today.Overheads = Overheads();
  _today.Margins = _sales.Take();
  _bot.WaitUntil([] { return !PadUI::Instance->IsSettling(); }, ScreenPatience);

  _today.Gold = game.Gold;
  _today.Customers = ClientManager::Instance->PeopleQuantity;
  for (const auto& shop : game.ShopManagerList) {
    // The first entry in the list is left out of the shop count, though its staff still counts
    // below.
    _today.Shops += shop->IsSigned && shop != game.ShopManagerList.front();
    _today.Staff += IsStaffed(*shop);
  }
  _today.Bankrupt = BankruptUI::Instance->BG->ActiveSelf();
  // A bankrupt day ends here, without the settlement page being closed.
  if (_today.Bankrupt) return;

  _bot.Wait(ReadingSeconds);
  if (!TapOnTablet(PadUI::Instance->_DailySettlementFrame->CancelButton) || !CloseTablet()) {
    throw std::runtime_error("the settlement would not close");
  }
}

bool Shopkeeper::Did(bool done, std::string_view what) {
  // Passes `done` through, so a chore can return the result directly. A failure at midnight still
  // gives false but is not noted.
  if (done || IsMidnight()) return done;
  const GameManager& game = *GameManager::Instance;
  const Vec3 feet = PlayerBot::Feet();
  _today.Mishaps.push_back(
      fmt::format("{:02}:{:02} could not {}, from ({:.1f}, {:.1f})", game.Hour, game.Minute, what, feet.x, feet.z));
  return false;
}

bool Shopkeeper::IsMidnight() {
  const PadUI& pad = *PadUI::Instance;
  // True both while the bills are being worked out and while their page is open, so there is no
  // gap between the two.
  return pad.IsSettling() || pad.ActivityPadScreen == pad._DailySettlementFrame;
}

int Shopkeeper::Overheads() {
  int overheads = 0;
  for (const auto& shop : GameManager::Instance->ShopManagerList) {
    if (shop->IsSigned) overheads += shop->RentCost;
    // `IsStaffed` also guarantees that there is a station, so the pointer can be used without a
    // test.
    if (IsStaffed(*shop))
      overheads += GameManager::TryGetStockClerk_CharacterItem(StationOf(*shop)->StockClerkName)->Gold;
  }
  return overheads;
}

StockClerkClass* Shopkeeper::StationOf(const ShopManager& shop) {
  const auto stations = PlacedUnder<StockClerkClass>(*shop.SaveObjectRoot);
  return stations.empty() ? nullptr : stations.front().Get();
}

bool Shopkeeper::IsStaffed(const ShopManager& shop) {
  const StockClerkClass* station = StationOf(shop);
  return station && !station->StockClerkName.empty();
}

// Can be negative when the night's bills exceed the gold in hand.
int Shopkeeper::SpareGold() {
  return GameManager::Instance->Gold - Overheads();
}

}  // namespace kelvaro
