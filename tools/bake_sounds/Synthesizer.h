// Plays scores with a General MIDI sound font.
#pragma once

#include <fluidsynth.h>

#include <filesystem>
#include <memory>

#include "tools/bake_sounds/Recording.h"
#include "tools/bake_sounds/Score.h"

namespace kelvaro {

class Synthesizer {
 public:
  /// Each instrument of the band gets the channel of its place in it.
  Synthesizer(const std::filesystem::path& soundFont, const std::vector<Instrument>& band);

  Recording Perform(const Score& score);

 private:
  void RecordUntil(double seconds, Recording& recording);

  std::unique_ptr<fluid_settings_t, void (*)(fluid_settings_t*)> _settings{new_fluid_settings(), delete_fluid_settings};
  std::unique_ptr<fluid_synth_t, void (*)(fluid_synth_t*)> _synth{nullptr, delete_fluid_synth};
};

}  // namespace kelvaro
