// The background music: a playlist without end.
#pragma once

#include <vector>

#include "engine/audio/AudioSource.h"

namespace kelvaro {

class MusicAudioSource : public Component {
 public:
  static inline Handle<MusicAudioSource> instance;

  Handle<AudioSource> audioSource;
  std::vector<AudioClip> clipList;
  AudioClip HotMusicClip;
  int clipIndex = 0;

  /// Plays the hot clip now; the playlist goes on after it.
  void HotMusic();
  void SetMusic(bool value) { audioSource->Volume = value ? 1 : 0; }

 private:
  void OnCreate() override { instance = this; }
  void Update() override;
};

}  // namespace kelvaro
