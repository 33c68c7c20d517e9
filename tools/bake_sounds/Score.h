// One clip as the notes to play: its sections written out, its patterns fitted to its chords.
#pragma once

#include <string>
#include <vector>

#include "engine/data/Json.h"

namespace kelvaro {

struct Instrument {
  std::string Name;
  /// General MIDI, counted from 0.
  int Program = 0;
  bool IsDrumKit = false;
  /// These three are MIDI controller values, from 0 to 127.
  int Level = 0;
  int Pan = 0;
  int Reverb = 0;
  /// The key from which its chords and chord roots are built upward.
  int Lowest = 0;

  static std::vector<Instrument> ReadAll(const Json& band);
};

struct Note {
  /// Its instrument's place in the band.
  int Player = 0;
  int Key = 0;
  int Velocity = 0;
  /// In seconds.
  double Start = 0;
  double End = 0;
};

struct Score {
  std::vector<Note> Notes;
  /// The loudest sample of the baked clip, from 0 to 1.
  float Peak = 0;

  static Score Read(const Json& clip, const std::vector<Instrument>& band);
};

}  // namespace kelvaro
