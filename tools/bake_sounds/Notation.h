// The words of our note lists: bars, pitches and chord names. content/sounds/README.md describes them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Json.h"

namespace kelvaro {

inline constexpr int TicksPerBeat = 24;
inline constexpr int TicksPerBar = 4 * TicksPerBeat;
inline constexpr int Octave = 12;

/// A word of a line and the time it lasts, holds included.
struct Step {
  std::string Word;
  int Start = 0;
  int Length = 0;
};

struct Line {
  /// Rests are left out.
  std::vector<Step> Steps;
  int Length = 0;

  /// From a text, or from a list of texts that follow one another.
  static Line Read(const Json& texts);
};

struct Chord {
  /// Semitones above C.
  int Root = 0;
  /// Semitones above the root: the root itself, the third, the fifth and maybe a sixth or seventh.
  std::vector<int> Intervals;
};

std::vector<std::string> Split(std::string_view text, char separator);
/// The MIDI key of a pitch such as "F#4" or of a drum such as "kick".
std::optional<int> ParseKey(std::string_view word);
std::optional<Chord> ParseChord(std::string_view word);

}  // namespace kelvaro
