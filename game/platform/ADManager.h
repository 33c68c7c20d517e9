// The one gate between the game and rewarded advertisements. It lives across scenes and holds one pending reward.
#pragma once

#include <string>

#include "services/Advertisements.h"

namespace kelvaro {

class ADManager : public Component {
 public:
  static inline Handle<ADManager> instance;

  Handle<Advertisements> Service;
  std::string AppId;
  std::string AppKey;
  /// The placement of the rewarded video.
  std::string Auto_rewardvideo;
  /// The player clicked the advertisement.
  EventList<> OnShowAd;
  Action OnRewardAction;

  /// Starts the service; once is enough, and a second call does nothing.
  void OpenStart();
  void addAutoLoadAdPlacementID();
  void RemoveAutoLoadAdPlacementID();

  /// Shows a video and runs `action` if it earns its reward. Give the action an owner: it may outlast the scene.
  static void Show(Action action);
  void showAutoAd();

  void onAdLoad(const AdEvent& erg);
  void onAdLoadFail(const AdEvent& erg);
  void onAdVideoPlayFail(const AdEvent& erg);
  void onAdClick(const AdEvent&) { OnShowAd.Invoke(); }
  void onReward(const AdEvent&) { Start(Reward()); }
  Routine Reward();

 private:
  void OnCreate() override { instance = this; }

  bool _opened = false;
};

}  // namespace kelvaro
