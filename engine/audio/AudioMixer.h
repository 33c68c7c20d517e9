// Keeps track of every sounding voice and of the groups' levels. Clips last their length with or without a device.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/World.h"

namespace kelvaro {

class AudioSource;

using VoiceId = std::uint64_t;

/// A sound device. Gains are linear, from 0 to 1.
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;

  virtual void Play(VoiceId voice, const AudioClip& clip, float gain) = 0;
  virtual void SetGain(VoiceId voice, float gain) = 0;
  /// Cuts a voice short. One that plays to its end is never stopped.
  virtual void Stop(VoiceId voice) = 0;
};

class AudioMixer : public System {
 public:
  static constexpr float SilentDecibels = -80;

  static AudioMixer& Get() { return World::Use<AudioMixer>(); }

  /// The output must outlast the world, or be taken away again.
  void SetOutput(AudioOutput* output) { _output = output; }

  /// The exposed levels, in decibels, one per group.
  void Expose(std::string group, float decibels) { _levels[std::move(group)] = decibels; }
  bool SetFloat(std::string_view group, float decibels);
  std::optional<float> GetFloat(std::string_view group) const;

  VoiceId Play(const AudioSource& source, const AudioClip& clip, float volumeScale);
  bool IsPlaying(VoiceId voice) const;
  void Stop(VoiceId voice);

  void EndFrame() override;

 private:
  struct Voice {
    VoiceId Id;
    Handle<const AudioSource> Source;
    float VolumeScale;
    double End;
    float Gain = 0;
  };

  float GainOf(const Voice& voice) const;

  AudioOutput* _output = nullptr;
  std::map<std::string, float, std::less<>> _levels;
  std::vector<Voice> _voices;
  VoiceId _lastVoice = 0;
};

}  // namespace kelvaro
