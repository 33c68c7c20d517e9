// The game's three leaderboards in the game store. Without the login object, nothing here does anything.
#pragma once

#include <cstdint>

#include "engine/core/Callback.h"

namespace kelvaro {

enum class Leaderboard { DailyProfit, PackageBoxes, Litter };

/// Does not wait; the outcome is logged. `onStoreError` runs after the store has reported an error of its own.
void SubmitScore(Leaderboard board, std::int64_t score, Action onStoreError = {});
void OpenLeaderboard(Leaderboard board);

}  // namespace kelvaro
