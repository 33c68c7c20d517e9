/*
 * Looks up a sound by its key and plays one of its clips, drawn at random, either on the shared
 * source at the entry's volume or on a pooled source set at a position.
 */
#include "game/Scripts/Manager/AudioManager.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "game/Scripts/UI/Pool.h"

namespace kelvaro {

void AudioManager::PlayOneShot(std::string_view tile) {
  if (const auto* sound = FindPlayable(tile)) audioSource->PlayOneShot(Random::Pick(sound->ClipList), sound->volume);
}

void AudioManager::PlayOneShot(std::string_view tile, Vec2 Position) {
  const auto* sound = FindPlayable(tile);
  if (!sound) return;
  AudioSourceItem& item = TakeFromPool(audioSources, AudioSourcePrefab, GetNode());
  item.GetNode().SetLocalPosition({Position, 0});
  item.Sound(Random::Pick(sound->ClipList));
}

const AudioManager::AudioSourceStruct* AudioManager::FindPlayable(std::string_view tile) const {
  const auto sound = std::ranges::find(audioSourceStructs, tile, &AudioSourceStruct::Tile);
  // Treating an entry without clips as not found lets both callers pick from the list without an
  // empty check.
  return sound == audioSourceStructs.end() || sound->ClipList.empty() ? nullptr : &*sound;
}

}  // namespace kelvaro
