// The speakers. While this lives it is the output of the world's mixer; without a device the game plays silently.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioMixer.h"

struct Mix_Chunk;

namespace kelvaro {

/// Short clips are loaded when first played, and overlap. Long ones are streamed from their file, one at a time.
class SoundDevice final : public AudioOutput {
 public:
  SoundDevice();
  SoundDevice(const SoundDevice&) = delete;
  SoundDevice& operator=(const SoundDevice&) = delete;
  ~SoundDevice() override;

  void Play(VoiceId voice, const AudioClip& clip, float gain) override;
  void SetGain(VoiceId voice, float gain) override;
  void Stop(VoiceId voice) override;

 private:
  static constexpr int ChannelCount = 32;

  struct Stream;

  void PlayStreamed(VoiceId voice, const AudioClip& clip, float gain);
  Mix_Chunk* Loaded(const AudioClip& clip);

  bool _open = false;
  /// Null for a clip that could not be read, so that it is reported only once.
  std::map<std::string, Mix_Chunk*> _chunks;
  /// The voice that each channel was last given.
  std::array<VoiceId, ChannelCount> _channels{};
  std::unique_ptr<Stream> _stream;
  /// Touched only by the audio thread.
  float _limiterGain = 1;
};

}  // namespace kelvaro
