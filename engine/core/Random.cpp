/*
 * Draws all random values from one generator per world, seeded from the world's options. Each draw
 * advances that shared sequence, so an extra one, even for an identifier, shifts those that
 * follow.
 */
#include "engine/core/Random.h"

#include <random>

#include "engine/core/Time.h"

namespace kelvaro::Random {
namespace {

struct Generator : System {
  std::mt19937_64 Engine{World::Options().Seed};
};

// Writes the lowest 5 bits per digit, highest digit first: 33 in two digits gives "11".
void AppendBase32(std::string& text, std::uint64_t value, int digits) {
  constexpr std::string_view Alphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
  for (int digit = digits - 1; digit >= 0; --digit) text += Alphabet[(value >> (5 * digit)) & 31U];
}

}  // namespace

std::uint64_t Bits() {
  return World::Use<Generator>().Engine();
}

int Range(int min, int max) {
  if (max <= min) return min;
  // Widened first, since the span of two ints can overflow an int. `max` itself is never drawn.
  const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
  return static_cast<int>(min + static_cast<std::int64_t>(Bits() % span));
}

float Range(float min, float max) {
  // A float holds 24 bits exactly, so both ends can be drawn.
  constexpr std::uint64_t Largest = (1U << 24U) - 1;
  return std::lerp(min, max, static_cast<float>(Bits() & Largest) / Largest);
}

Vec3 InsideUnitSphere() {
  while (true) {
    const Vec3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    // Rejecting the cube's corners keeps the points evenly spread.
    if (glm::dot(point, point) <= 1) return point;
  }
}

std::string NewUlid() {
  constexpr std::uint64_t TimeMask = (std::uint64_t{1} << 48U) - 1;
  std::string text;
  AppendBase32(text, static_cast<std::uint64_t>(Time::UnixMilliseconds()) & TimeMask, 10);
  AppendBase32(text, Bits(), 8);
  AppendBase32(text, Bits(), 8);
  return text;
}

}  // namespace kelvaro::Random
