// Plays the store's sounds by key.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Templates.h"
#include "game/Scripts/Audio/AudioSourceItem.h"

namespace kelvaro {

class AudioManager : public Component {
 public:
  struct AudioSourceStruct {
    std::string Tile;
    float volume = 1;
    /// Variants, of which one is drawn for every play.
    std::vector<AudioClip> ClipList;
  };

  static inline Handle<AudioManager> Instance;

  Handle<AudioSource> audioSource;
  std::vector<AudioSourceStruct> audioSourceStructs;
  Template AudioSourcePrefab;
  std::vector<Handle<AudioSourceItem>> audioSources;
  /// The music of a publicity campaign.
  Handle<AudioSource> MusicAudioSource;

  /// An unknown key, or an entry without clips, plays nothing.
  void PlayOneShot(std::string_view tile);
  void PlayOneShot(std::string_view tile, Vec2 Position);

 private:
  void OnCreate() override { Instance = this; }
  const AudioSourceStruct* FindPlayable(std::string_view tile) const;
};

}  // namespace kelvaro
