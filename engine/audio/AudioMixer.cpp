/*
 * Keeps a list of sounding voices, each with an end in real time, and mirrors it to an output if
 * one is set. `EndFrame` drops voices that are over or have lost their source, then sends on the
 * gains that changed.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"

namespace kelvaro {

bool AudioMixer::SetFloat(std::string_view group, float decibels) {
  const auto level = _levels.find(group);
  if (level != _levels.end()) level->second = decibels;
  return level != _levels.end();
}

std::optional<float> AudioMixer::GetFloat(std::string_view group) const {
  const auto level = _levels.find(group);
  return level == _levels.end() ? std::nullopt : std::optional(level->second);
}

VoiceId AudioMixer::Play(const AudioSource& source, const AudioClip& clip, float volumeScale) {
  // Numbers start at 1, so the 0 that a new `AudioSource` holds matches no voice.
  Voice& voice = _voices.emplace_back(Voice{++_lastVoice, source, volumeScale, Time::RealNow() + clip.Length});
  voice.Gain = GainOf(voice);
  if (_output) _output->Play(voice.Id, clip, voice.Gain);
  return voice.Id;
}

bool AudioMixer::IsPlaying(VoiceId voice) const {
  return std::ranges::find(_voices, voice, &Voice::Id) != _voices.end();
}

// An unknown or finished voice is ignored, which lets `AudioSource::Play` stop its last one
// without asking.
void AudioMixer::Stop(VoiceId voice) {
  const bool stopped = std::erase_if(_voices, [&](const Voice& playing) { return playing.Id == voice; }) > 0;
  if (stopped && _output) _output->Stop(voice);
}

void AudioMixer::EndFrame() {
  // Runs before the gains are updated, since `GainOf` dereferences the source.
  std::erase_if(_voices, [&](const Voice& voice) {
    const bool cut = !voice.Source || !voice.Source->IsRunning();
    if (cut && _output) _output->Stop(voice.Id);
    return cut || Time::RealNow() >= voice.End;
  });
  for (Voice& voice : _voices) {
    const float gain = GainOf(voice);
    if (std::exchange(voice.Gain, gain) != gain && _output) _output->SetGain(voice.Id, gain);
  }
}

float AudioMixer::GainOf(const Voice& voice) const {
  // A group without an exposed level plays at 0 dB, which is a factor of 1. At -20 dB the factor
  // is 0.1, so a volume of 0.5 gives 0.05.
  const float decibels = GetFloat(voice.Source->Group).value_or(0);
  if (decibels <= SilentDecibels) return 0;
  return std::clamp(voice.VolumeScale * voice.Source->Volume * std::pow(10.0f, decibels / 20), 0.0f, 1.0f);
}

}  // namespace kelvaro
