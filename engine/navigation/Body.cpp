/*
 * Finds the nearest bodies through a grid of square cells, and sums the shoves given to obstacles.
 * The grid is cleared and filled before it is asked; Around then gathers candidates from nine
 * cells and lets Neighbours keep the closest. Bodies are known by address throughout, so they must
 * outlive the lists or be forgotten first.
 */
#include "engine/navigation/Body.h"

#include <algorithm>

namespace kelvaro::navigation {
namespace {

/// How far an agent looks for others; also the size of a cell.
constexpr float Sight = 2;

}  // namespace

void Neighbours::Consider(const Body& body, float squaredDistance) {
  if (_count == Capacity && squaredDistance >= _squaredDistances.back()) return;
  // Once full, the count stays at six and the insertion starts at the last place, which overwrites
  // the furthest body.
  _count = std::min(_count + 1, Capacity);
  int place = _count - 1;
  for (; place > 0 && _squaredDistances[place - 1] > squaredDistance; --place) {
    _bodies[place] = _bodies[place - 1];
    _squaredDistances[place] = _squaredDistances[place - 1];
  }
  _bodies[place] = &body;
  _squaredDistances[place] = squaredDistance;
}

void Neighbours::Forget(const Body& body) {
  Neighbours others;
  for (int i = 0; i < _count; ++i) {
    if (_bodies[i] != &body) others.Consider(*_bodies[i], _squaredDistances[i]);
  }
  *this = others;
}

void Shoves::Add(const Body& obstacle, Vec3 shove) {
  const auto known = std::ranges::find(_shoves, &obstacle, &std::pair<const Body*, Vec3>::first);
  if (known == _shoves.end()) {
    _shoves.emplace_back(&obstacle, shove);
  } else {
    known->second += shove;
  }
}

std::optional<Vec3> Shoves::Of(const Body& obstacle) const {
  const auto known = std::ranges::find(_shoves, &obstacle, &std::pair<const Body*, Vec3>::first);
  return known == _shoves.end() ? std::nullopt : std::optional(known->second);
}

void BodyGrid::Clear() {
  for (auto& cell : _cells) cell.clear();
}

void BodyGrid::Add(const Body& body) {
  if (!body.Ghost) _cells[CellAt(body.Position)].push_back({body.Position, &body});
}

Neighbours BodyGrid::Around(const Body& body) const {
  Neighbours nearest;
  // A cell is as wide as Sight, so the cells next to the body's own hold all that it can see.
  for (int z = -1; z <= 1; ++z) {
    for (int x = -1; x <= 1; ++x) {
      for (const Entry& other : _cells[CellAt(body.Position, {x, z})]) {
        const Vec3 apart = other.Position - body.Position;
        const float squaredDistance = glm::dot(apart, apart);
        // The distance check also drops bodies from far away that share a cell because the grid
        // repeats every 64 units.
        if (squaredDistance < Sight * Sight && other.Owner != &body) nearest.Consider(*other.Owner, squaredDistance);
      }
    }
  }
  return nearest;
}

std::size_t BodyGrid::CellAt(Vec3 position, Vec2i offset) {
  // Negative cells wrap round as unsigned: x = -1 gives cell -1, which becomes column 31, next to
  // column 0.
  const glm::uvec2 cell(Vec2i(glm::floor(Vec2(position.x, position.z) / Sight)) + offset);
  return cell.y % Side * Side + cell.x % Side;
}

}  // namespace kelvaro::navigation
