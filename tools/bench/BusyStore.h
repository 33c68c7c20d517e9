// The real store, fully built and staffed, kept in stock and held at a number of customers.
#pragma once

#include <vector>

#include "engine/core/World.h"
#include "tests/support/TempFolder.h"

namespace kelvaro::bench {

/// The milliseconds of frames played in a row.
struct Played {
  std::vector<double> All;
  /// Those in which the game did not save. The autosave falls in one frame a second, and costs more than the rest.
  std::vector<double> Unsaved;

  void Add(double milliseconds, bool saved);
};

class BusyStore {
 public:
  static constexpr int FramesPerSecond = 90;

  /// Opens the store, and plays until that many customers are spread over their trips.
  explicit BusyStore(int people);

  /// Loads the store scene anew, and gives the milliseconds from the built scene to the start of play.
  double Open();
  /// Gives the frame's milliseconds. Restocking and holding the count happen between frames, and are not in them.
  double PlayFrame();
  Played Play(int seconds);
  Played PlayFrames(int frames);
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
