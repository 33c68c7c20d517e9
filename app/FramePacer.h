// Holds the frame loop to a rate, and measures its frames.
#pragma once

#include <chrono>

namespace kelvaro {

class FramePacer {
 public:
  /// Waits out the rest of the frame and gives its length in seconds. A stall counts as one slow frame.
  float NextFrame(int framesPerSecond);

 private:
  using Clock = std::chrono::steady_clock;

  Clock::time_point _last = Clock::now();
  Clock::time_point _due = _last;
};

}  // namespace kelvaro
