/*
 * Turns the time since the last save into an offer of gold. Load measures the absence and opens
 * the panel if at least one whole hour has passed. Both buttons end in Pay, the advertisement's by
 * way of its reward, and the first payment closes the panel, so one offer pays once.
 */
#include "game/Scripts/Manager/OfflineGold.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/data/SaveStore.h"
#include "game/Scripts/Manager/GameManager.h"
#include "game/platform/ADManager.h"

namespace kelvaro {
namespace {

constexpr int GoldPerHour = 250;
constexpr int MostGold = 10000;
constexpr std::int64_t SecondsPerHour = 3600;
// 10000 / 250 = 40 hours, or 144000 seconds. The integer division is exact only while GoldPerHour
// divides MostGold.
constexpr std::int64_t LongestPaidAbsence = MostGold / GoldPerHour * SecondsPerHour;

}  // namespace

void OfflineGold::OnStart() {
  GetGoldButton->OnClick.Add(this, &OfflineGold::GetGold);
  GetAdButton->OnClick.Add(this, &OfflineGold::OnAd);
}

void OfflineGold::Save() const {
  // The old time stays stored, so an unclaimed offer is worked out again at the next load.
  if (UI->ActiveSelf()) return Log::Info("不保存");
  SaveStore::Save("OfflineTime", Time::UnixSeconds());
}

void OfflineGold::Load() {
  // No game was saved at or before the epoch: such a time is damage, and counts as none.
  const auto saved = SaveStore::LoadWith("OfflineTime", [](const Json& time) {
    const auto seconds = time.As<std::int64_t>();
    if (seconds <= 0) time.Fail("is not a time after 1970");
    return seconds;
  });
  if (!saved) return;

  const std::int64_t now = Time::UnixSeconds();
  // A saved time in the future gives 0, and one from 50 hours ago gives 40 hours.
  const std::int64_t away = now - std::clamp(*saved, now - LongestPaidAbsence, now);
  // Begun hours are not paid: 7199 seconds give 250.
  OfflineGoldIndex = static_cast<int>(away / SecondsPerHour) * GoldPerHour;
  if (OfflineGoldIndex == 0) return;

  GoldText->Text = fmt::format("x{0}", OfflineGoldIndex);
  UI->SetActive(true);
}

void OfflineGold::OnAd() {
  ADManager::Show({this, &OfflineGold::AdAward});
}

void OfflineGold::Pay(int gold) {
  // An advertisement's reward may arrive after the gold was taken.
  if (!UI->ActiveSelf()) return;
  GameManager::Instance->AddADGold(gold, true);
  UI->SetActive(false);
}

}  // namespace kelvaro
