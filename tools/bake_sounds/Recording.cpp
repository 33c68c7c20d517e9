/*
 * Brings rendered stereo frames to their final level and length and stores them as a wave file.
 * Master changes the frames in place, and WriteWave then converts them without altering them.
 * WriteWave expects samples between -1 and 1, which Master ensures for a peak of at most 1, so
 * Master comes first.
 */
#include "tools/bake_sounds/Recording.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <limits>
#include <stdexcept>

namespace kelvaro {
namespace {

constexpr float Silence = 1e-5f;
/// As a share of the peak.
constexpr float Inaudible = 0.006f;
// 1764 frames, or 40 milliseconds.
constexpr std::size_t FadeFrames = Recording::SampleRate / 25;

// Written to the file byte for byte, so the order and the types of the fields are the format. They
// add up to 44 bytes without padding.
struct WaveHeader {
  char Riff[4] = {'R', 'I', 'F', 'F'};
  std::uint32_t BytesAfterThis = 0;
  char WaveFormat[8] = {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '};
  std::uint32_t FormatBytes = 16;
  std::uint16_t Pcm = 1;
  std::uint16_t Channels = 2;
  std::uint32_t FramesPerSecond = Recording::SampleRate;
  std::uint32_t BytesPerSecond = Recording::SampleRate * sizeof(glm::i16vec2);
  std::uint16_t BytesPerFrame = sizeof(glm::i16vec2);
  std::uint16_t BitsPerSample = 16;
  char Data[4] = {'d', 'a', 't', 'a'};
  std::uint32_t DataBytes = 0;
};

// The louder side counts, and both sides are later scaled alike, which keeps the balance.
float Loudness(Vec2 frame) {
  return std::max(std::abs(frame.x), std::abs(frame.y));
}

}  // namespace

bool Recording::Master(float peak) {
  const float loudest = Loudness(std::ranges::max(Frames, {}, Loudness));
  // Also keeps the division by the loudest sample below away from zero. The trimming after it
  // stops at the loudest frame at the latest, so it cannot empty the recording.
  if (loudest < Silence) return false;
  while (Loudness(Frames.back()) < loudest * Inaudible) Frames.pop_back();
  // Short clips fade over about a quarter of their length: 400 frames give a fade of 101.
  const auto fade = static_cast<float>(std::min(FadeFrames, Frames.size() / 4 + 1));
  for (std::size_t i = 0; i < Frames.size(); ++i) {
    Frames[i] *= peak / loudest * std::min(static_cast<float>(Frames.size() - i) / fade, 1.0f);
  }
  return true;
}

void Recording::WriteWave(const std::filesystem::path& file) const {
  constexpr float FullScale = std::numeric_limits<std::int16_t>::max();
  std::vector<glm::i16vec2> samples;
  samples.reserve(Frames.size());
  for (const Vec2 frame : Frames) samples.emplace_back(frame * FullScale);

  WaveHeader header;
  header.DataBytes = static_cast<std::uint32_t>(samples.size() * sizeof samples[0]);
  // The format counts the bytes after this field, 36 of the header plus the data: 100 frames make
  // 36 + 400 = 436.
  header.BytesAfterThis = sizeof header - offsetof(WaveHeader, WaveFormat) + header.DataBytes;
  std::ofstream out(file, std::ios::binary);
  out.write(reinterpret_cast<const char*>(&header), sizeof header);
  out.write(reinterpret_cast<const char*>(samples.data()), header.DataBytes);
  // The stream remembers an earlier failure, so one check after the flush covers opening and both
  // writes.
  if (!out.flush()) throw std::runtime_error(file.string() + " cannot be written");
}

}  // namespace kelvaro
