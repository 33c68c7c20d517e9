// The real store, fully built and staffed, kept in stock and held at a number of customers.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/World.h"
#include "tests/support/TempFolder.h"

namespace kelvaro::bench {

/// One frame's milliseconds, and what else it did that costs.
struct FrameTime {
  double Milliseconds = 0;
  /// The autosave falls in one frame a second, and costs more than the rest.
  bool Saved = false;
  /// At 90 frames and 50 physics steps a second, a frame takes one step or none.
  std::uint64_t Steps = 0;
};

/// The milliseconds of frames played in a row.
struct Played {
  std::vector<double> All;
  /// Those in which the game did not save.
  std::vector<double> Unsaved;

  void Add(FrameTime frame);
};

class BusyStore {
 public:
  static constexpr int FramesPerSecond = 90;

  /// Opens the store, and plays until that many customers are spread over their trips.
  explicit BusyStore(int people);

  /// Loads the store scene anew, and gives the milliseconds from the built scene to the start of play.
  double Open();
  /// Restocking and holding the count happen between frames, and are not in them.
  FrameTime PlayFrame();
  Played Play(int seconds);
  /// Drops `count` boxes a step ahead of customers who are walking, wherever a player could put one down.
  void DropBoxes(int count);

 private:
  void WarmUp();
  void Hold(int people);
  void CheckTrade() const;

  TempFolder _data;
  World _world;
  int _people;
  int _frames = 0;
};

}  // namespace kelvaro::bench
