/*
 * Settles the day while the frame opens. Prepare pays the wages, adds up the rent, shows and
 * submits the profit, and then zeroes the running totals for the new day. The rent itself is taken
 * only after the opening animation, so OtherGold and Income hold the ended day's amounts until
 * ChargeRent and AdAward use them.
 */
#include "game/Scripts/UI/Pad/DailySettlementFrame.h"

#include <fmt/format.h>

#include "game/Scripts/Manager/GameManager.h"
#include "game/Scripts/SaveObjectClass/StockClerkClass.h"
#include "game/Scripts/UI/Pad/BankruptUI.h"
#include "game/platform/ADManager.h"
#include "game/platform/Leaderboards.h"

namespace kelvaro {

namespace {

using TolvoCore::GoldText;
using TolvoCore::Saturate;

constexpr int MostRetries = 6;

/// Returns what was paid. Whoever the gold no longer covers is dismissed.
int PayWages(const GameManager& game) {
  std::int64_t paid = 0;
  for (const auto& shop : game.ShopManagerList) {
    if (!shop->SaveObjectRoot) continue;
    for (const auto& station : shop->SaveObjectRoot->FindAll<StockClerkClass>()) {
      const auto* member = GameManager::TryGetStockClerk_CharacterItem(station->StockClerkName);
      // A wage counts only when Settlement reports it paid; a name without a record adds nothing.
      if (member && station->Settlement(member->Gold)) paid += member->Gold;
    }
  }
  return Saturate(paid);
}

int RentDue(const GameManager& game) {
  std::int64_t rent = 0;
  for (const auto& shop : game.ShopManagerList) {
    // Whole-number halving drops the odd coin: signed shops at 100 and a halved 75 give 100 + 37 =
    // 137.
    if (shop->IsSigned) rent += shop->IsHalfOtherCost ? shop->RentCost / 2 : shop->RentCost;
  }
  return Saturate(rent);
}

}  // namespace

void DailySettlementFrame::OnStart() {
  PadScreen::OnStart();
  ADButton->OnClick.Add(this, &DailySettlementFrame::OnAd);
}

void DailySettlementFrame::OnShow(Action callback) {
  // The caller's callback runs first, and the rent follows in the same call.
  const auto shown = [this, callback = std::move(callback)] {
    callback();
    ChargeRent();
  };
  PadScreen::OnShow({this, shown});
}

void DailySettlementFrame::Prepare() {
  // Must precede the resets below, since it reads the totals they clear.
  SetSignedShop();
  CancelButton->SetActive(true);
  GameManager& game = *GameManager::Instance;
  game.Expenditure = 0;
  game.Income = 0;
  game.IsGamePlay = true;
}

void DailySettlementFrame::SetSignedShop() {
  const GameManager& game = *GameManager::Instance;
  DataText->Text = fmt::format("{0}{1}{2}{3}{4}{5}", game.Year, YearLocalized.Get(), game.Month, MonthLocalized.Get(),
                               game.Day, DayLocalized.Get());
  PersonnelGoldText->Text = GoldText(PayWages(game));
  OtherGold = RentDue(game);
  Income = game.Income;

  // The wages were booked as they were paid; the rent is still to come.
  const std::int64_t expenditure = std::int64_t{game.Expenditure} + OtherGold;
  // With an income of 900, 500 already spent and 137 rent, the expenditure is 637 and the profit
  // 263.
  const int profit = Saturate(Income - expenditure);
  OtherGoldText->Text = GoldText(OtherGold);
  ExpenditureText->Text = GoldText(Saturate(expenditure));
  IncomeText->Text = GoldText(Income);
  ProfitText->Text = GoldText(profit);
  ProfitText->Tint = profit < 0 ? LossTint : ProfitTint;

  SubmitPlayerScoresIndex = 0;
  SubmitPlayerScores(profit);
}

void DailySettlementFrame::SubmitPlayerScores(int score) {
  const auto retry = [this, score] {
    // Six retries follow the first attempt, so one settlement sends its score at most seven times.
    if (SubmitPlayerScoresIndex >= MostRetries) return;
    ++SubmitPlayerScoresIndex;
    SubmitPlayerScores(score);
  };
  SubmitScore(Leaderboard::DailyProfit, score, {this, retry});
}

void DailySettlementFrame::ChargeRent() const {
  GameManager& game = *GameManager::Instance;
  // Expenditure already counts the new day here, so its value is kept and put back once the rent
  // is taken.
  const int spentToday = game.Expenditure;
  if (!game.TryRemoveGold(OtherGold, true)) {
    BankruptUI::Instance->Open();
    game.RemoveGold(OtherGold, false);
  }
  // The rent is in the figures of the day that has ended.
  game.Expenditure = spentToday;
}

void DailySettlementFrame::OnAd() {
  ADManager::Show({this, &DailySettlementFrame::AdAward});
}

void DailySettlementFrame::AdAward() {
  GameManager::Instance->AddADGold(Income / 2, true);
  OnCancel();
}

}  // namespace kelvaro
