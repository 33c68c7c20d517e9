/*
 * Plays rewarded videos as a timed screen. Load makes a placement ready one frame after it is
 * asked for, Show uses that readiness up, and Update counts the seconds and gives the reward. Load
 * and refusal events wait a frame, so they never fire inside the caller's own call.
 */
#include "services/LocalAdvertisements.h"

#include "engine/core/Time.h"

namespace kelvaro {

void LocalAdvertisements::OnCreate() {
  Screen->SetActive(false);
  VideoButton->OnClick.Add(this, [this] { Clicked.Invoke({_playing}); });
  CloseButton->OnClick.Add(this, &LocalAdvertisements::Close);
}

void LocalAdvertisements::Init(const std::string& appId, const std::string& appKey) {
  _initialised = !appId.empty() && !appKey.empty();
}

void LocalAdvertisements::AddAutoLoad(const std::vector<std::string>& placements) {
  for (const std::string& placement : placements) {
    // Only a placement that is new to the set starts a load, so adding it twice does no harm.
    if (_autoLoaded.insert(placement).second) Start(Load(placement));
  }
}

void LocalAdvertisements::RemoveAutoLoad(const std::vector<std::string>& placements) {
  for (const std::string& placement : placements) {
    _autoLoaded.erase(placement);
    _ready.erase(placement);
  }
}

void LocalAdvertisements::Show(const std::string& placement) {
  if (Screen->ActiveSelf()) return;
  // The erase comes first, so a ready video is used up even when FailPlaying refuses it.
  // RefuseToPlay then loads another.
  if (!_ready.erase(placement) || FailPlaying) return Start(RefuseToPlay(placement));
  _playing = placement;
  _watched = 0;
  Screen->SetActive(true);
}

void LocalAdvertisements::Update() {
  if (!Screen->ActiveSelf()) return;
  _watched += Time::RealDelta();
  // Rounding up shows 3 at 0.1 seconds watched and 1 at 2.2.
  SecondsLeft->Text = std::to_string(static_cast<int>(std::ceil(VideoSeconds - _watched)));
  Progress->SetValue(_watched / VideoSeconds);
  if (_watched < VideoSeconds) return;
  // The screen is down before the reward is announced, so listeners find no video showing.
  Close();
  Rewarded.Invoke({_playing});
}

Routine LocalAdvertisements::Load(std::string placement) {
  co_await NextFrame();
  // The placement may have been removed during the frame of waiting.
  if (!_autoLoaded.contains(placement)) co_return;
  if (!_initialised) co_return LoadFailed.Invoke({placement, "1", "no application id or key"});
  if (FailLoading) co_return LoadFailed.Invoke({placement, "2", "no video to be had"});
  _ready.insert(placement);
  Loaded.Invoke({placement});
}

Routine LocalAdvertisements::RefuseToPlay(std::string placement) {
  co_await NextFrame();
  PlayFailed.Invoke({placement, "3", "the video cannot be played"});
  Start(Load(placement));
}

// The close button also ends here. It earns no reward, but the next video is loaded all the same.
void LocalAdvertisements::Close() {
  Screen->SetActive(false);
  Start(Load(_playing));
}

}  // namespace kelvaro
