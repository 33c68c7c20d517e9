/*
 * Renders a score to sound offline with FluidSynth. The constructor loads the sound font and gives
 * each instrument a channel; Perform splits every note into a press and a release, sorts these
 * events by time, and renders the stretch before each one before passing it on. The synthesizer
 * keeps its state between calls, and its sound advances only as frames are written.
 */
#include "tools/bake_sounds/Synthesizer.h"

#include <algorithm>
#include <stdexcept>

namespace kelvaro {
namespace {

constexpr int Channels = 64;
constexpr int AllChannels = -1;
constexpr int DrumBank = 128;
constexpr int LevelControl = 7;
constexpr int PanControl = 10;
constexpr int ReverbControl = 91;
constexpr double RoomSize = 0.5;
constexpr double RoomDamping = 0.4;
constexpr double RingOutSeconds = 2.5;

/// Velocity 0 lets the key go.
struct KeyEvent {
  double Time;
  int Velocity;
  int Channel;
  int Key;

  // Compares the fields in the order they are declared, so time counts first and velocity second.
  // At equal times a release, with velocity 0, sorts before a press, so a key struck again just as
  // it ends is let go first and the new note is not cut off.
  auto operator<=>(const KeyEvent&) const = default;
};

}  // namespace

Synthesizer::Synthesizer(const std::filesystem::path& soundFont, const std::vector<Instrument>& band) {
  fluid_settings_setnum(_settings.get(), "synth.sample-rate", Recording::SampleRate);
  fluid_settings_setint(_settings.get(), "synth.midi-channels", Channels);
  fluid_settings_setint(_settings.get(), "synth.lock-memory", 0);
  fluid_settings_setint(_settings.get(), "synth.chorus.active", 0);
  fluid_settings_setnum(_settings.get(), "synth.reverb.room-size", RoomSize);
  fluid_settings_setnum(_settings.get(), "synth.reverb.damp", RoomDamping);
  _synth.reset(new_fluid_synth(_settings.get()));
  const int font = _synth ? fluid_synth_sfload(_synth.get(), soundFont.c_str(), 0) : FLUID_FAILED;
  if (font == FLUID_FAILED) throw std::runtime_error(soundFont.string() + " cannot be read as a sound font");

  for (int channel = 0; const Instrument& instrument : band) {
    const int bank = instrument.IsDrumKit ? DrumBank : 0;
    if (fluid_synth_program_select(_synth.get(), channel, font, bank, instrument.Program) == FLUID_FAILED) {
      throw std::runtime_error("the instrument \"" + instrument.Name + "\" cannot be played");
    }
    fluid_synth_cc(_synth.get(), channel, LevelControl, instrument.Level);
    fluid_synth_cc(_synth.get(), channel, PanControl, instrument.Pan);
    fluid_synth_cc(_synth.get(), channel, ReverbControl, instrument.Reverb);
    ++channel;
  }
}

Recording Synthesizer::Perform(const Score& score) {
  std::vector<KeyEvent> events;
  for (const Note& note : score.Notes) {
    events.push_back({note.Start, note.Velocity, note.Player, note.Key});
    events.push_back({note.End, 0, note.Player, note.Key});
  }
  std::sort(events.begin(), events.end());

  Recording recording;
  for (const KeyEvent& event : events) {
    RecordUntil(event.Time, recording);
    fluid_synth_noteon(_synth.get(), event.Channel, event.Key, event.Velocity);
  }
  RecordUntil(events.back().Time + RingOutSeconds, recording);
  fluid_synth_all_sounds_off(_synth.get(), AllChannels);
  return recording;
}

// Takes a moment counted from the start of the recording, not a length, so rounding to whole
// frames does not add up from event to event. Events on the same frame render nothing between
// them.
void Synthesizer::RecordUntil(double seconds, Recording& recording) {
  const std::size_t start = recording.Frames.size();
  const auto end = static_cast<std::size_t>(seconds * Recording::SampleRate);
  if (end <= start) return;
  recording.Frames.resize(end);
  Vec2* frames = &recording.Frames[start];
  // Left and right share one buffer, at offsets 0 and 1 with a stride of 2 floats, which fills
  // both halves of each Vec2.
  fluid_synth_write_float(_synth.get(), static_cast<int>(end - start), frames, 0, 2, frames, 1, 2);
}

}  // namespace kelvaro
