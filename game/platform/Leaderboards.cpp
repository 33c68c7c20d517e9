/*
 * Submits scores to the store's leaderboards and opens them, looking up each board's store id in
 * the login object at the time of the call.
 */
#include "game/platform/Leaderboards.h"

#include "engine/core/Log.h"
#include "game/platform/LoginManager.h"

namespace kelvaro {
namespace {

std::string IdOf(Leaderboard board) {
  const LeaderboardIds& ids = LoginManager::instance->Leaderboards;
  if (board == Leaderboard::DailyProfit) return ids.DailyProfit;
  // Any value besides the first two ends up as `Litter`, so a new board needs its own case here.
  return board == Leaderboard::PackageBoxes ? ids.PackageBoxes : ids.Litter;
}

}  // namespace

void SubmitScore(Leaderboard board, std::int64_t score, Action onStoreError) {
  // Has to come before `IdOf`, which uses the login object without checking it.
  if (!LoginManager::instance) return;
  // The report owns the action, since the store's answer may come after this function has
  // returned.
  const auto report = [onStoreError = std::move(onStoreError)](const StoreResult<std::string>& result) {
    if (!result.Failure) return Log::Info("Submit scores success: {}", result.Value);
    // Failures with another cause, such as a cancellation, are logged but do not reach
    // `onStoreError`.
    if (result.Failure->Kind != StoreFailure::Cause::Store) return Log::Error("{}", result.Failure->Message);
    Log::Error("Submit scores failed, code: {}, message: {}", result.Failure->Code, result.Failure->Message);
    onStoreError();
  };
  LoginManager::instance->Store->SubmitScores({{IdOf(board), score}}, report);
}

void OpenLeaderboard(Leaderboard board) {
  if (LoginManager::instance) LoginManager::instance->Store->OpenLeaderboard(IdOf(board), "public");
}

}  // namespace kelvaro
