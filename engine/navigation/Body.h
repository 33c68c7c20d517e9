// An agent as the others see it, and how it finds those around it.
#pragma once

#include <array>
#include <cmath>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

namespace kelvaro::navigation {

struct Body {
  Vec3 Position{0};
  Vec3 Velocity{0};
  /// The velocity it would have if it were alone.
  Vec3 Wish{0};
  float Radius = 0;
  bool Walking = false;
  /// Neither minds others nor is minded: off the graph, or passing through a jam.
  bool Ghost = true;
  /// An obstacle that those held up at it shove aside.
  bool Pushable = false;
};

/// Bodies further apart in height than this are on different floors, and never touch.
inline bool OnOneFloor(const Body& one, const Body& other) {
  constexpr float TouchingHeight = 1;
  return std::abs(one.Position.y - other.Position.y) <= TouchingHeight;
}

/// The nearest few bodies, nearest first.
class Neighbours {
 public:
  static constexpr int Capacity = 6;

  std::span<const Body* const> All() const { return std::span(_bodies).first(_count); }
  void Consider(const Body& body, float squaredDistance);
  void Forget(const Body& body);

 private:
  std::array<const Body*, Capacity> _bodies{};
  std::array<float, Capacity> _squaredDistances{};
  int _count = 0;
};

/// How far the pushable obstacles have been shoved in one step: for each, the sum of all that shoved it.
class Shoves {
 public:
  void Add(const Body& obstacle, Vec3 shove);
  std::optional<Vec3> Of(const Body& obstacle) const;
  bool Empty() const { return _shoves.empty(); }
  void Clear() { _shoves.clear(); }

 private:
  // Few are shoved at once.
  std::vector<std::pair<const Body*, Vec3>> _shoves;
};

/// Bodies by where they stand. The grid repeats, so it covers a world of any size.
class BodyGrid {
 public:
  void Clear();
  void Add(const Body& body);
  Neighbours Around(const Body& body) const;

 private:
  static constexpr int Side = 32;

  struct Entry {
    Vec3 Position;
    const Body* Owner;
  };

  static std::size_t CellAt(Vec3 position, Vec2i offset = Vec2i(0));

  std::array<std::vector<Entry>, std::size_t{Side} * Side> _cells;
};

}  // namespace kelvaro::navigation
