// A test's own source of chance, which outlasts worlds and takes no draws from the game's.
#pragma once

#include <cstdint>
#include <iterator>
#include <random>

namespace kelvaro {

class Dice {
 public:
  explicit Dice(std::uint64_t seed) : _bits(seed) {}

  std::size_t Below(std::size_t count) { return _bits() % count; }
  bool OneIn(std::size_t times) { return Below(times) == 0; }
  float Between(float min, float max) { return min + (max - min) * static_cast<float>(Below(10001)) / 10000; }

  template <class List>
  auto Pick(const List& list) {
    return list[Below(std::size(list))];
  }

 private:
  std::mt19937_64 _bits;
};

}  // namespace kelvaro
