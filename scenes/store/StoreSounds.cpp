/*
 * Reads the sound table and the music, gives the mixer its two groups and builds the sources that
 * play. The group names do double duty, as keys of the mixer's levels in game.json and as the
 * groups that the sources join. BuildSound refers to the positional template by its path alone,
 * and SetUpSound registers it.
 */
#include "scenes/store/StoreSounds.h"

#include "engine/data/ContentFiles.h"
#include "game/Scripts/Audio/MusicAudioSource.h"

namespace kelvaro {
namespace {

constexpr const char* Music = "Music";
constexpr const char* Effects = "GameSound";
constexpr const char* PositionalSource = "Audio/Source";

}  // namespace

StoreSounds StoreSounds::Load() {
  const Json audio = ContentFiles::Read("audio.json");
  // The hot and campaign clips may be left out, which gives an empty clip; the playlist has no
  // such fallback.
  StoreSounds sounds{.Playlist = audio["playlist"].As<std::vector<AudioClip>>(),
                     .Hot = audio["hot"].Or(AudioClip{}),
                     .Campaign = audio["campaign"].Or(AudioClip{})};
  for (const Json& entry : audio["sounds"].Items()) {
    sounds.Table.push_back({entry["key"].As<std::string>(), entry["volume"].Between(0.0f, 1.0f),
                            entry["clips"].As<std::vector<AudioClip>>()});
  }
  return sounds;
}

void SetUpSound() {
  const Json levels = ContentFiles::Read("game.json")["Mixer"];
  for (const char* group : {Music, Effects}) {
    // The upper limit is 0 decibels, so a group can be turned down but not amplified.
    AudioMixer::Get().Expose(group, levels[group].Between(AudioMixer::SilentDecibels, 0.0f));
  }
  Templates::Register(PositionalSource,
                      [](Node& node) { node.Add<AudioSourceItem>().audioSource = node.Add<AudioSource>(Effects); });
}

void BuildSound(Node& scene, const StoreSounds& sounds) {
  Node& node = scene.AddChild("Sound");
  auto& manager = node.Add<AudioManager>();
  manager.audioSource = node.Add<AudioSource>(Effects);
  manager.audioSourceStructs = sounds.Table;
  manager.AudioSourcePrefab = {PositionalSource};
  // A source apart from the playlist's, though in the same group, so that the two do not share one
  // clip.
  manager.MusicAudioSource = node.Add<AudioSource>(Music);
  manager.MusicAudioSource->Clip = sounds.Campaign;

  auto& music = node.Add<MusicAudioSource>();
  music.audioSource = node.Add<AudioSource>(Music);
  music.clipList = sounds.Playlist;
  music.HotMusicClip = sounds.Hot;
}

}  // namespace kelvaro
