// The world's one seeded generator. The same seed gives the same draws on every platform.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Math.h"

namespace kelvaro::Random {

std::uint64_t Bits();
/// From `min` up to but not including `max`; `min` when that range is empty.
int Range(int min, int max);
/// From `min` to `max`, both included.
float Range(float min, float max);
/// True `chance` times in a hundred.
inline bool Percent(int chance) {
  return Range(0, 100) >= 100 - chance;
}
Vec3 InsideUnitSphere();

/// A uniformly drawn element of a list that is not empty.
template <class List>
const auto& Pick(const List& list) {
  return list.at(static_cast<std::size_t>(Range(0, static_cast<int>(list.size()))));
}

/// A new 26-character ULID: the wall clock's milliseconds, then 80 random bits.
std::string NewUlid();

}  // namespace kelvaro::Random
