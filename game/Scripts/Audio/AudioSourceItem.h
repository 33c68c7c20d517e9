// One pooled positional sound source. It is free while its node is inactive.
#pragma once

#include "engine/audio/AudioSource.h"

namespace kelvaro {

class AudioSourceItem : public Component {
 public:
  Handle<AudioSource> audioSource;

  void Sound(const AudioClip& clip) {
    SetActive(true);
    audioSource->Clip = clip;
    audioSource->Play();
    Invoke("Close", clip.Length);
  }

  void Close() { SetActive(false); }

  const NameTable& Names() const override {
    static const NameTable Table = NameTable().Call("Close", &AudioSourceItem::Close);
    return Table;
  }
};

}  // namespace kelvaro
