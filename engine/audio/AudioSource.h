// Plays clips through a mixer group. Sound runs on real time and ends when the source stops running.
#pragma once

#include "engine/audio/AudioMixer.h"

namespace kelvaro {

class AudioSource : public Component {
 public:
  explicit AudioSource(std::string group) : Group(std::move(group)) {}

  std::string Group;
  AudioClip Clip;
  float Volume = 1;

  /// Plays `Clip` from its beginning, in place of what `Play` started before.
  void Play() {
    AudioMixer::Get().Stop(_voice);
    if (Clip) _voice = AudioMixer::Get().Play(*this, Clip, 1);
  }
  bool IsPlaying() const { return AudioMixer::Get().IsPlaying(_voice); }

  /// Overlaps whatever else is playing.
  void PlayOneShot(const AudioClip& clip, float volumeScale) { AudioMixer::Get().Play(*this, clip, volumeScale); }

 private:
  VoiceId _voice = 0;
};

}  // namespace kelvaro
