// The day's end. Showing this frame pays the wages, closes the books, restarts the clock and charges the rent.
#pragma once

#include "game/Scripts/UI/Pad/PadScreen.h"

namespace kelvaro {

class DailySettlementFrame : public PadScreen {
 public:
  /// The date.
  Handle<Label> DataText;
  Handle<Label> PersonnelGoldText;
  Handle<Label> OtherGoldText;
  Handle<Label> ExpenditureText;
  Handle<Label> IncomeText;
  Handle<Label> ProfitText;
  /// The profit's colour, and a loss's.
  Color ProfitTint{1};
  Color LossTint{1};
  Handle<Button> ADButton;
  LocalizedText DayLocalized;
  LocalizedText MonthLocalized;
  LocalizedText YearLocalized;
  /// The settled day's income, and its rent.
  int Income = 0;
  int OtherGold = 0;
  /// The retries of the leaderboard submission so far.
  int SubmitPlayerScoresIndex = 0;

  void OnShow(Action callback) override;
  /// Pays the wages and shows the day's figures.
  void SetSignedShop();
  /// Tries again at once, a few times, when the game store reports an error.
  void SubmitPlayerScores(int score);
  void OnAd();
  void AdAward();

 private:
  void OnStart() override;
  void Prepare() override;
  void ChargeRent() const;
};

}  // namespace kelvaro
