/*
 * Plays the mixer's voices through SDL_mixer: short clips as chunks on a fixed set of channels,
 * long ones as the single music stream. A sound is known only by its voice id, which SetGain and
 * Stop look for in the stream and in _channels. The finished mix passes through Limit on the audio
 * thread. The device becomes the mixer's output only if it could be opened.
 */
#include "engine/backend/SoundDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <span>

#include "engine/core/Log.h"

namespace kelvaro {
namespace {

constexpr int SampleRate = 44100;
constexpr int Stereo = 2;
/// 23 ms: short enough for a click to feel immediate.
constexpr int BufferFrames = 1024;
constexpr float StreamFromSeconds = 15;
constexpr int AnyGroup = -1;
constexpr float Ceiling = 0.95f;
/// The limiter recovers in about a quarter of a second.
constexpr float RecoveryPerSample = 4.0f / (SampleRate * Stereo);

// Maps 0 to 1 onto SDL_mixer's 0 to 128, so 0.5 gives 64. The gain must not be negative, since
// Mix_Volume takes a negative volume as a question and changes nothing.
int VolumeOf(float gain) {
  return static_cast<int>(std::lround(gain * MIX_MAX_VOLUME));
}

/// Turns the whole mix down while many sounds pile up, rather than let it clip.
void Limit(void* limiterGain, Uint8* bytes, int byteCount) {
  // The gain carries over from one buffer to the next, so there is no jump where they meet.
  float& gain = *static_cast<float*>(limiterGain);
  for (float& sample : std::span(reinterpret_cast<float*>(bytes), byteCount / sizeof(float))) {
    gain += (1 - gain) * RecoveryPerSample;
    // Falls at once but recovers slowly: a sample of 1.9 at gain 1 sets the gain to 0.5 and comes
    // out at 0.95. Left and right share the gain, which keeps the balance.
    if (std::abs(sample) * gain > Ceiling) gain = Ceiling / std::abs(sample);
    sample *= gain;
  }
}

void Ignore(const char*, int, const char*, int, const char*, ...) {}

/// Without a sound card ALSA prints a screenful of its own. SDL hands us the reason anyway.
void HushAlsa() {
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  // Looked up at run time, so the program need not link to ALSA. Where the function is not found,
  // nothing happens.
  const auto setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler"));
  if (setHandler) setHandler(Ignore);
}

void ReportUnreadable(const AudioClip& clip) {
  Log::Warning("{} cannot be played: {}", clip.File.string(), Mix_GetError());
}

}  // namespace

struct SoundDevice::Stream {
  VoiceId Voice;
  std::unique_ptr<Mix_Music, void (*)(Mix_Music*)> Music;
};

SoundDevice::SoundDevice() {
  HushAlsa();
  // Mixed as floats, so that a sum beyond full scale reaches the limiter whole.
  _open = Mix_OpenAudioDevice(SampleRate, AUDIO_F32SYS, Stereo, BufferFrames, nullptr, 0) == 0;
  if (!_open) {
    Log::Info("no sound device, playing silently ({})", Mix_GetError());
    return;
  }
  // As many channels as _channels has entries, so a channel number is always a valid index.
  Mix_AllocateChannels(ChannelCount);
  // Limit may read the bytes as floats because the device was opened with no changes to the format
  // allowed.
  Mix_SetPostMix(Limit, &_limiterGain);
  AudioMixer::Get().SetOutput(this);
}

SoundDevice::~SoundDevice() {
  if (_open) {
    // The mixer lets go first, so it cannot call a device that is closing. The limiter is removed
    // before its gain goes away, and music and chunks are freed while the audio is still open.
    AudioMixer::Get().SetOutput(nullptr);
    Mix_SetPostMix(nullptr, nullptr);
    _stream.reset();
    for (const auto& [name, chunk] : _chunks) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
  }
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SoundDevice::Play(VoiceId voice, const AudioClip& clip, float gain) {
  if (clip.Length >= StreamFromSeconds) return PlayStreamed(voice, clip, gain);
  Mix_Chunk* chunk = Loaded(clip);
  if (!chunk) return;
  int channel = Mix_GroupAvailable(AnyGroup);
  // With every channel busy, the one with the lowest voice id is cut off. Its id is overwritten,
  // so a later Stop for the old voice does not touch the new sound.
  if (channel < 0) channel = static_cast<int>(std::ranges::min_element(_channels) - _channels.begin());
  _channels[channel] = voice;
  // Set before playing, or the sound would start at the volume of the channel's previous voice.
  Mix_Volume(channel, VolumeOf(gain));
  Mix_PlayChannel(channel, chunk, 0);
}

void SoundDevice::SetGain(VoiceId voice, float gain) {
  if (_stream && _stream->Voice == voice) Mix_VolumeMusic(VolumeOf(gain));
  for (int channel = 0; channel < ChannelCount; ++channel) {
    if (_channels[channel] == voice) Mix_Volume(channel, VolumeOf(gain));
  }
}

void SoundDevice::Stop(VoiceId voice) {
  if (_stream && _stream->Voice == voice) _stream.reset();
  for (int channel = 0; channel < ChannelCount; ++channel) {
    if (_channels[channel] == voice) Mix_HaltChannel(channel);
  }
}

void SoundDevice::PlayStreamed(VoiceId voice, const AudioClip& clip, float gain) {
  // The new file is loaded before the old stream is freed, and freeing stops the old music. If
  // loading fails, the old music is gone all the same and the new stream holds null.
  _stream = std::make_unique<Stream>(Stream{voice, {Mix_LoadMUS(clip.File.c_str()), Mix_FreeMusic}});
  Mix_VolumeMusic(VolumeOf(gain));
  if (!_stream->Music || Mix_PlayMusic(_stream->Music.get(), 0) != 0) ReportUnreadable(clip);
}

Mix_Chunk* SoundDevice::Loaded(const AudioClip& clip) {
  // A new name starts as null and stays so if loading fails. The key is the clip's name, so clips
  // that share a name share the first one's sound.
  const auto [place, isNew] = _chunks.try_emplace(clip.Name);
  if (isNew) {
    place->second = Mix_LoadWAV(clip.File.c_str());
    if (!place->second) ReportUnreadable(clip);
  }
  return place->second;
}

}  // namespace kelvaro
