// The real store, fully built and staffed, kept in stock and held at a number of customers.
#pragma once

#include <vector>

#include "engine/core/World.h"
#include "tests/support/TempFolder.h"

namespace kelvaro::bench {

class BusyStore {
 public:
  static constexpr int FramesPerSecond = 90;

  /// Opens the store, and plays until that many customers are spread over their trips.
  explicit BusyStore(int people);

  /// Loads the store scene anew, and gives the milliseconds from the built scene to the start of play.
  double Open();
  /// Gives the frame's milliseconds. Restocking and holding the count happen between frames, and are not in them.
  double PlayFrame();
  std::vector<double> Play(int seconds);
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
