// Sound as samples, and what is done to it before it becomes a clip.
#pragma once

#include <filesystem>
#include <vector>

#include "engine/core/Math.h"

namespace kelvaro {

struct Recording {
  static constexpr int SampleRate = 44100;

  /// Left and right.
  std::vector<Vec2> Frames;

  /// Scales the loudest sample to `peak`, and fades out where the last note has all but died away. False if silent.
  bool Master(float peak);
  /// As 16-bit PCM with the plain 44-byte header.
  void WriteWave(const std::filesystem::path& file) const;
};

}  // namespace kelvaro
