// The store's sound table and music, and the nodes that play them.
#pragma once

#include <vector>

#include "game/Scripts/Manager/AudioManager.h"

namespace kelvaro {

struct StoreSounds {
  std::vector<AudioManager::AudioSourceStruct> Table;
  std::vector<AudioClip> Playlist;
  AudioClip Hot;
  AudioClip Campaign;

  static StoreSounds Load();
};

/// Gives the mixer its groups, and registers the positional source's template.
void SetUpSound();
void BuildSound(Node& scene, const StoreSounds& sounds);

}  // namespace kelvaro
