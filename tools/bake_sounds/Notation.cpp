/*
 * Turns the text of note lists into steps on a grid of ticks, and single words into keys and
 * chords. Line::Read splits a text into bars, and AppendBar shares out the ticks of each bar
 * evenly among its words. The words stay text until ParseKey or ParseChord is asked about them;
 * both take the note name off the front with TakeNoteName. A bar that does not work out fails at
 * once, while an unknown word gives nullopt and leaves the verdict to the caller.
 */
#include "tools/bake_sounds/Notation.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

namespace kelvaro {
namespace {

// The numbers are the keys of the General MIDI percussion map.
const std::map<std::string_view, int> Drums = {
    {"kick", 36},   {"rim", 37},   {"snare", 38}, {"clap", 39}, {"tom", 41},   {"hat", 42},
    {"open", 46},   {"crash", 49}, {"ride", 51},  {"tamb", 54}, {"bongo", 60}, {"conga", 64},
    {"cabasa", 69}, {"shake", 70}, {"clave", 75}, {"tick", 76}, {"tock", 77},  {"triangle", 81}};

// Looked up by what follows the root, so the empty name is the plain major chord. Entries 1 and 2
// must stay the third, or what replaces it, and the fifth, because the degrees "3" and "5" are
// read from those places.
const std::map<std::string_view, std::vector<int>> ChordKinds = {
    {"", {0, 4, 7}},      {"m", {0, 3, 7}},     {"sus", {0, 5, 7}},    {"6", {0, 4, 7, 9}},
    {"m6", {0, 3, 7, 9}}, {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}}, {"maj7", {0, 4, 7, 11}}};

/// Takes a letter and its sharp or flat off the front of `word`, and gives the semitones above C.
std::optional<int> TakeNoteName(std::string_view& word) {
  // A letter's position is its distance from C, with blanks for the black keys: D is at 2, F at 5
  // and B at 11.
  constexpr std::string_view Scale = "C D EF G A B";
  const std::size_t natural = word.empty() ? Scale.npos : Scale.find(word.front());
  if (natural == Scale.npos) return std::nullopt;
  const int accidental = word.substr(1).starts_with('#') ? 1 : word.substr(1).starts_with('b') ? -1 : 0;
  word.remove_prefix(accidental == 0 ? 1 : 2);
  return static_cast<int>(natural) + accidental;
}

void AppendBar(Line& line, const std::string& bar, const Json& source) {
  const std::vector<std::string> words = Split(bar, ' ');
  const int count = static_cast<int>(words.size());
  // A bar has 96 ticks: eight words get 12 each, while five words do not divide it and fail.
  if (count == 0 || TicksPerBar % count != 0) source.Fail("\"{}\" does not fill a bar evenly", bar);
  const int length = TicksPerBar / count;
  for (const std::string& word : words) {
    if (word == "-") {
      Step* held = line.Steps.empty() ? nullptr : &line.Steps.back();
      // A hold must touch the note it extends, so one after a rest fails. The note may lie in the
      // bar before. In "C4 - . E4" the C4 lasts 48 ticks and the E4 starts at 72.
      if (!held || held->Start + held->Length != line.Length) source.Fail("\"{}\" holds no note", bar);
      held->Length += length;
    } else if (word != ".") {
      line.Steps.push_back({word, line.Length, length});
    }
    line.Length += length;
  }
}

}  // namespace

Line Line::Read(const Json& texts) {
  Line line;
  for (const Json& text : texts.IsList() ? texts.Items() : std::vector{texts}) {
    for (const std::string& bar : Split(text.As<std::string>(), '|')) AppendBar(line, bar, text);
  }
  if (line.Length == 0) texts.Fail("expected at least one bar");
  return line;
}

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  // Empty pieces are dropped, so doubled blanks or a closing bar line do no harm: "C4  E4 " gives
  // two words.
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = std::min(text.find(separator, start), text.size());
    if (end > start) pieces.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return pieces;
}

// Drum names are tried first. A pitch must end in exactly one digit from 0 to 8: "F#4" is 6 + 5 *
// 12 = 66.
std::optional<int> ParseKey(std::string_view word) {
  if (const auto drum = Drums.find(word); drum != Drums.end()) return drum->second;
  const std::optional<int> note = TakeNoteName(word);
  if (!note || word.size() != 1 || word[0] < '0' || word[0] > '8') return std::nullopt;
  return *note + (word[0] - '0' + 1) * Octave;
}

// Whatever follows the root must be a known kind: "F#m7" has root 6 and the intervals of "m7".
std::optional<Chord> ParseChord(std::string_view word) {
  const std::optional<int> root = TakeNoteName(word);
  const auto kind = ChordKinds.find(word);
  if (!root || kind == ChordKinds.end()) return std::nullopt;
  return Chord{*root, kind->second};
}

}  // namespace kelvaro
