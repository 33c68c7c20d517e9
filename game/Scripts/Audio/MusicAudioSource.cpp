/*
 * Starts the next clip whenever the source falls silent; HotMusic leaves clipIndex alone, so the
 * list resumes where it was.
 */
#include "game/Scripts/Audio/MusicAudioSource.h"

namespace kelvaro {

void MusicAudioSource::HotMusic() {
  audioSource->Clip = HotMusicClip;
  audioSource->Play();
}

void MusicAudioSource::Update() {
  if (audioSource->IsPlaying() || clipList.empty()) return;
  audioSource->Clip = clipList.at(clipIndex);
  audioSource->Play();
  clipIndex = (clipIndex + 1) % static_cast<int>(clipList.size());
}

}  // namespace kelvaro
