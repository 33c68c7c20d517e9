/*
 * Changes the money and moves the clock, and publishes the new figures after a change. Sums
 * saturate, so a figure stops at the limits of int instead of wrapping round. A clock step takes
 * one second and adds two minutes, which makes a day 720 steps. Midnight moves the date on, stops
 * the clock and opens the settlement pad; the clock stays still until IsGamePlay is set again.
 */
#include "game/Scripts/Manager/GameManager.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Time.h"
#include "game/Scripts/Manager/AudioManager.h"
#include "game/Scripts/UI/Main/Message/MessageUI.h"
#include "game/Scripts/UI/Pad/PadUI.h"

namespace kelvaro {
namespace {

constexpr float SecondsPerClockStep = 1;
constexpr int MinutesPerClockStep = 2;

int Plus(int figure, std::int64_t amount) {
  return TolvoCore::Saturate(figure + amount);
}

}  // namespace

void GameManager::AddGold(int gold, bool IsAudio) {
  Gold = Plus(Gold, gold);
  Income = Plus(Income, gold);
  if (IsAudio) AudioManager::Instance->PlayOneShot("AddGold");
  PublishGold();
}

void GameManager::AddADGold(int gold, bool IsAudio) {
  Gold = Plus(Gold, gold);
  if (IsAudio) AudioManager::Instance->PlayOneShot("AddGold");
  MessageUI::AddMessage(Tolvo::MessageType::Gold, fmt::format("奖励：{0}<sprite=0>", gold), {}, false);
  PublishGold();
}

bool GameManager::TryRemoveGold(int gold, bool IsAudio) {
  if (Gold < gold) return false;
  RemoveGold(gold, false);
  if (IsAudio) AudioManager::Instance->PlayOneShot("BuyItem");
  return true;
}

void GameManager::RemoveGold(int gold, bool /*IsAudio*/) {
  // Widened before the minus sign, because the lowest int has no positive counterpart in 32 bits.
  Gold = Plus(Gold, -std::int64_t{gold});
  Expenditure = Plus(Expenditure, gold);
  PublishGold();
}

void GameManager::OnGoldGet(OnGoldGetEvent) {
  PublishGold();
}

void GameManager::Pause() {
  // Resuming sets a scale of 1, whatever it was before the pause.
  Time::SetScale(Time::Scale() == 0 ? 1 : 0);
}

std::vector<Handle<ShopManager>> GameManager::AllShops() const {
  std::vector<Handle<ShopManager>> shops = ShopManagerList;
  shops.insert(shops.end(), OtherShopManagerList.begin(), OtherShopManagerList.end());
  return shops;
}

int GameManager::GetUnlockShops() const {
  return static_cast<int>(std::ranges::count_if(AllShops(), [](const auto& shop) { return shop->IsSigned; }));
}

void GameManager::Update() {
  if (!IsGamePlay) return;
  KeepTime += Time::Delta();
  if (KeepTime < SecondsPerClockStep) return;

  KeepTime = 0;
  Minute += MinutesPerClockStep;
  if (Minute >= 60) {
    // Set to zero rather than reduced by 60: a loaded 59 becomes 61 and then 0, where 58 becomes
    // 60 and then 0.
    Minute = 0;
    if (++Hour >= 24) EndDay();
  }
  PublishTime();
}

void GameManager::EndDay() {
  Hour = 0;
  // Every month has 30 days, so day 30 of month 12 is followed by day 1 of month 1 in the next
  // year.
  if (++Day > 30) {
    Day = 1;
    if (++Month > 12) {
      Month = 1;
      Year = Plus(Year, 1);
    }
  }
  IsGamePlay = false;
  PadUI::Instance->OpenPad(PadUI::Settlement);
}

void GameManager::PublishGold() {
  EventRelay::Publish(OnGoldChangeEvent{.Event_Gold = Gold}, this);
}

void GameManager::PublishTime() {
  EventRelay::Publish(OnTimeChangeEvent{.Event_Hour = Hour, .Event_Minute = Minute}, this);
}

}  // namespace kelvaro
