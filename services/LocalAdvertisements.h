// Advertisements without a network: a full-screen placeholder that earns its reward when watched to the end.
#pragma once

#include <set>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "services/Advertisements.h"

namespace kelvaro {

class LocalAdvertisements : public Advertisements {
 public:
  static constexpr float VideoSeconds = 3;

  /// Shown while a video plays.
  Handle<Node> Screen;
  Handle<Label> SecondsLeft;
  /// Runs from 0 to 1.
  Handle<Slider> Progress;
  Handle<Button> VideoButton;
  Handle<Button> CloseButton;

  /// For trying the game against a service that is down.
  bool FailLoading = false;
  bool FailPlaying = false;

  void Init(const std::string& appId, const std::string& appKey) override;
  void AddAutoLoad(const std::vector<std::string>& placements) override;
  void RemoveAutoLoad(const std::vector<std::string>& placements) override;
  void Show(const std::string& placement) override;

 private:
  void OnCreate() override;
  void Update() override;
  Routine Load(std::string placement);
  Routine RefuseToPlay(std::string placement);
  void Close();

  bool _initialised = false;
  std::set<std::string> _autoLoaded;
  std::set<std::string> _ready;
  std::string _playing;
  float _watched = 0;
};

}  // namespace kelvaro
