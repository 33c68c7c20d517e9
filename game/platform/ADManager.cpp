/*
 * Connects the game to the advertisement service and carries a reward from request to payout.
 * `Show` stores the action and asks for the video; when the service reports the reward, a routine
 * waits a moment and runs what is stored. There is one slot for the action, so a new request
 * replaces the one before it.
 */
#include "game/platform/ADManager.h"

#include "engine/core/Log.h"

namespace kelvaro {
namespace {

constexpr float RewardDelay = 0.1f;

void LogFailure(std::string_view callback, const AdEvent& erg) {
  Log::Info("Developer callback {} :{}--erg.code:{}--msg:{}", callback, erg.PlacementId, erg.ErrorCode,
            erg.ErrorMessage);
}

}  // namespace

void ADManager::OpenStart() {
  // The exchange sets the flag and returns its old value, so the service is started and the
  // listeners are bound on the first call only.
  if (std::exchange(_opened, true)) return;
  Service->Init(AppId, AppKey);
  addAutoLoadAdPlacementID();
}

void ADManager::addAutoLoadAdPlacementID() {
  Service->Loaded.Add(this, &ADManager::onAdLoad);
  Service->LoadFailed.Add(this, &ADManager::onAdLoadFail);
  Service->PlayFailed.Add(this, &ADManager::onAdVideoPlayFail);
  Service->Clicked.Add(this, &ADManager::onAdClick);
  Service->Rewarded.Add(this, &ADManager::onReward);
  Service->AddAutoLoad({Auto_rewardvideo});
}

void ADManager::RemoveAutoLoadAdPlacementID() {
  Service->Loaded.Remove(this);
  Service->LoadFailed.Remove(this);
  Service->Rewarded.Remove(this);
  Service->RemoveAutoLoad({Auto_rewardvideo});
}

void ADManager::Show(Action action) {
  // Stored before the video is requested, so that the reward event finds this action and not an
  // earlier one.
  instance->OnRewardAction = std::move(action);
  instance->showAutoAd();
}

void ADManager::showAutoAd() {
  Service->Show(Auto_rewardvideo);
}

void ADManager::onAdLoad(const AdEvent& erg) {
  Log::Info("Developer callback onAdLoad :{}", erg.PlacementId);
}

void ADManager::onAdLoadFail(const AdEvent& erg) {
  LogFailure("onAdLoadFail", erg);
}

void ADManager::onAdVideoPlayFail(const AdEvent& erg) {
  LogFailure("onAdVideoPlayFail", erg);
}

Routine ADManager::Reward() {
  // Waits in real time, so a paused game does not hold back the reward.
  co_await RealSeconds(RewardDelay);
  // A copy, since the reward may itself ask for another advertisement.
  const Action reward = OnRewardAction;
  reward();
}

}  // namespace kelvaro
