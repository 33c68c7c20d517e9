/*
 * Turns the description of a clip into timed notes for the players of a band. Score::Read layers
 * the named sections and hands them one by one to an Arranger, which places each after the last.
 * Inside a section the chords are read before the instruments, because words such as "5" and "*"
 * get their keys from the chord under them. Positions stay in ticks until Seconds converts them,
 * swing included.
 */
#include "tools/bake_sounds/Score.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <optional>

#include "tools/bake_sounds/Notation.h"

namespace kelvaro {
namespace {

constexpr int MidiMax = 127;
constexpr int PlainVelocity = 84;
constexpr int OnBeatLift = 8;
constexpr int AccentLift = 22;
/// A note lets go just before the next, so that repeated notes are heard apart.
constexpr double SoundingShare = 0.92;
constexpr float DefaultPeak = 0.5f;

using Lines = std::map<std::string, Json>;

/// The first key at or above `lowest` that is the note `semitones` above C.
int KeyFrom(int lowest, int semitones) {
  // The second remainder is needed because the first can be negative. From 55 up to a C: -55 % 12
  // is -7, which becomes 5, and the key is 60.
  return lowest + ((semitones - lowest) % Octave + Octave) % Octave;
}

/// The keys that "*" or a degree such as "5" stands for under `chord`. Empty for any other word.
std::vector<int> ChordKeys(std::string_view word, const Chord& chord, int lowest) {
  // The degrees are counted up from this root and may leave the octave above `lowest`. Under "Am"
  // with a lowest key of 60 the root is 69 and "3" is 72.
  const int root = KeyFrom(lowest, chord.Root);
  if (word == "1") return {root};
  if (word == "3") return {root + chord.Intervals[1]};
  if (word == "5") return {root + chord.Intervals[2]};
  if (word == "8") return {root + Octave};
  std::vector<int> keys;
  // Keeping every chord inside one octave makes each voice move by a small step.
  if (word == "*") {
    // Each note is folded back separately: the same "Am" gives 69, 60 and 64, all within 60 to 71.
    for (const int interval : chord.Intervals) keys.push_back(KeyFrom(lowest, root + interval));
  }
  return keys;
}

/// Writes sections out one after another.
class Arranger {
 public:
  // Keeps a reference to the band, which must outlive the arranger. Without a swing the value is
  // 0.5, which splits the beat evenly.
  Arranger(const Json& clip, const std::vector<Instrument>& band)
      : _band(band),
        _beatSeconds(60.0 / clip["tempo"].Between(30, 2000)),
        _swing(clip["swing"] ? clip["swing"].Between(0.5f, 0.75f) : 0.5f) {}

  std::vector<Note> Notes;

  void Append(Lines lines) {
    // The longest line sets the length of the section, and the shorter ones are repeated to fill
    // it.
    int length = 0;
    for (const auto& [name, texts] : lines) length = std::max(length, Line::Read(texts).Length);
    // Chords do not carry over: a section without a "chords" line has none.
    _chords.assign(static_cast<std::size_t>(length), std::nullopt);
    // Extracting takes the line out of the map; otherwise the loop below would look for an
    // instrument called "chords".
    if (const auto chords = lines.extract("chords")) ReadChords(chords.mapped());
    for (const auto& [name, texts] : lines) Play(name, texts);
    // Moved on only after all lines are written, since Seconds adds it to every tick of the
    // current section.
    _sectionStart += length;
  }

 private:
  /// The steps of a line, repeated to the end of the section.
  std::vector<Step> Repeated(const Json& texts) const {
    const Line line = Line::Read(texts);
    const int length = static_cast<int>(_chords.size());
    // In a section of four bars, lines of one, two or four bars fit, and one of three fails.
    if (length % line.Length != 0) texts.Fail("its bars do not fill the section evenly");
    std::vector<Step> steps;
    for (int start = 0; start < length; start += line.Length) {
      for (const Step& step : line.Steps) steps.push_back({step.Word, start + step.Start, step.Length});
    }
    return steps;
  }

  // Rests leave their ticks without a chord, and a degree played there fails as not being a note.
  void ReadChords(const Json& texts) {
    for (const Step& step : Repeated(texts)) {
      const std::optional<Chord> chord = ParseChord(step.Word);
      if (!chord) texts.Fail("\"{}\" is not a chord", step.Word);
      std::fill_n(_chords.begin() + step.Start, step.Length, chord);
    }
  }

  void Play(const std::string& name, const Json& texts) {
    const auto instrument = std::ranges::find(_band, name, &Instrument::Name);
    if (instrument == _band.end()) texts.Fail("there is no such instrument");
    // Position in the band, by which the notes refer to their instrument.
    const int player = static_cast<int>(instrument - _band.begin());
    for (const Step& step : Repeated(texts)) {
      const double start = Seconds(step.Start);
      // The share is taken of the time after swing: half a second from start to next note sounds
      // for 0.46.
      const double end = std::lerp(start, Seconds(step.Start + step.Length), SoundingShare);
      // Words joined by "+" start together, each with its own accent: in "C4+E4!" only the E4 is
      // louder.
      for (std::string word : Split(step.Word, '+')) {
        const int accent = word.ends_with('!') ? AccentLift : word.ends_with('?') ? -AccentLift : 0;
        // The mark has to go before the word is looked up as a key.
        if (accent != 0) word.pop_back();
        // Stays between 62, for a "?" off the beat, and 114, for a "!" on it, and so within the
        // MIDI range.
        const int velocity = PlainVelocity + accent + (step.Start % TicksPerBeat == 0 ? OnBeatLift : 0);
        const std::vector<int> keys = KeysOf(word, step.Start, instrument->Lowest);
        if (keys.empty()) texts.Fail("\"{}\" is not a note", word);
        for (const int key : keys) Notes.push_back({player, key, velocity, start, end});
      }
    }
  }

  std::vector<int> KeysOf(const std::string& word, int tick, int lowest) const {
    // Fixed pitches and drums need no chord. For other words the chord at the start of the step
    // decides, even if it changes while the note is held.
    if (const std::optional<int> key = ParseKey(word)) return {*key};
    const std::optional<Chord>& chord = _chords[static_cast<std::size_t>(tick)];
    return chord ? ChordKeys(word, *chord, lowest) : std::vector<int>{};
  }

  // Swing moves the middle of each beat and stretches the two halves to fit, while the beats stay
  // in place. At tempo 120 with swing 0.6, tick 12 falls at 0.3 seconds and not 0.25, and tick 24
  // still at 0.5.
  double Seconds(int tick) const {
    double beat = 0;
    const double halves = 2 * std::modf(static_cast<double>(_sectionStart + tick) / TicksPerBeat, &beat);
    return (beat + (halves < 1 ? halves * _swing : std::lerp(_swing, 1.0, halves - 1))) * _beatSeconds;
  }

  const std::vector<Instrument>& _band;
  double _beatSeconds;
  double _swing;
  int _sectionStart = 0;
  /// The chord at each tick of the section being written.
  std::vector<std::optional<Chord>> _chords;
};

/// A name such as "Groove+Verse" lays sections over each other; a later one's line replaces an earlier one's.
Lines Layered(const Json& sections, const std::string& names) {
  Lines lines;
  for (const std::string& name : Split(names, '+')) {
    // Lines are replaced whole, "chords" included; bars of two sections are never mixed.
    for (const auto& [instrument, texts] : sections[name].Members()) lines[instrument] = texts;
  }
  return lines;
}

}  // namespace

std::vector<Instrument> Instrument::ReadAll(const Json& band) {
  std::vector<Instrument> all;
  for (const auto& [name, fields] : band.Members()) {
    fields.AllowOnly({"program", "drums", "level", "pan", "reverb", "lowest"});
    // Without an entry the lowest key is C4, which is 60.
    const std::optional<int> lowest = ParseKey(fields["lowest"].Or<std::string>("C4"));
    if (!lowest) fields["lowest"].Fail("expected a pitch such as \"G3\"");
    all.push_back({name, fields["program"].Between(0, MidiMax), fields["drums"].Or(false),
                   fields["level"].Between(0, MidiMax), fields["pan"].Between(0, MidiMax),
                   fields["reverb"].Between(0, MidiMax), *lowest});
  }
  return all;
}

Score Score::Read(const Json& clip, const std::vector<Instrument>& band) {
  clip.AllowOnly({"tempo", "swing", "peak", "lines", "form", "sections"});
  Arranger arranger(clip, band);
  if (clip["lines"]) {
    // The clip itself serves as the list of sections here, with "lines" as the name of the only
    // one, so a simple clip needs no form.
    arranger.Append(Layered(clip, "lines"));
  } else {
    for (const Json& names : clip["form"].Items()) arranger.Append(Layered(clip["sections"], names.As<std::string>()));
  }
  // Reached when the lines hold nothing but rests or chords.
  if (arranger.Notes.empty()) clip.Fail("has no notes");
  return {std::move(arranger.Notes), clip["peak"] ? clip["peak"].Between(0.01f, 1.0f) : DefaultPeak};
}

}  // namespace kelvaro
