#include "app/FramePacer.h"

#include <algorithm>
#include <thread>

namespace kelvaro {
namespace {
constexpr float LongestFrame = 0.1f;
}

float FramePacer::NextFrame(int framesPerSecond) {
  // Counted from when the last frame was due, so that oversleeping does not lower the rate.
  if (framesPerSecond > 0) _due += Clock::duration(std::chrono::seconds(1)) / framesPerSecond;
  _due = std::max(_due, Clock::now());
  std::this_thread::sleep_until(_due);

  const Clock::time_point now = Clock::now();
  const std::chrono::duration<float> length = now - _last;
  _last = now;
  return std::min(length.count(), LongestFrame);
}

}  // namespace kelvaro
