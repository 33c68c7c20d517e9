#include "engine/navigation/Spots.h"

#include <algorithm>
#include <span>

namespace kelvaro::navigation {
namespace {

/// Nearer than any floor beyond a wall can be.
constexpr float Underfoot = 0.4f;
constexpr float StepOutReach = 3;
constexpr float ReachGrowth = 3;
/// A point this far above or below a floor still belongs to it.
constexpr float SameStorey = 1;
constexpr float OtherStoreyWeight = 4;

/// A distance in which another storey is far away.
float Remoteness(Vec3 from, Vec3 to) {
  return FlatDistance(from, to) + OtherStoreyWeight * std::max(0.0f, std::abs(to.y - from.y) - SameStorey);
}

Vec3 WithinArea(const NavMesh& mesh, Vec3 point) {
  const Bounds& area = mesh.Settings().Area;
  return glm::any(glm::isnan(point)) ? area.Center() : glm::clamp(point, area.Min, area.Max);
}

/// The nearest spot of each polygon within `reach`, nearest first.
std::vector<Spot> SpotsAround(const NavMesh& mesh, Vec3 point, float reach) {
  const Vec3 halfExtents(reach, SameStorey + reach / OtherStoreyWeight, reach);
  std::vector<dtPolyRef> polygons(mesh.GetIslands().PolygonCount());
  int count = 0;
  mesh.Query().queryPolygons(Raw(point), Raw(halfExtents), mesh.Filter(), polygons.data(), &count,
                             static_cast<int>(polygons.size()));
  std::vector<Spot> spots;
  for (const dtPolyRef polygon : std::span(polygons).first(count)) {
    Spot spot{polygon};
    mesh.Query().closestPointOnPoly(polygon, Raw(point), Raw(spot.Point), nullptr);
    if (Remoteness(point, spot.Point) <= reach) spots.push_back(spot);
  }
  std::ranges::stable_sort(spots, {}, [&](const Spot& spot) { return Remoteness(point, spot.Point); });
  return spots;
}

}  // namespace

Spot FindFoothold(const NavMesh& mesh, Vec3 position) {
  const Islands& islands = mesh.GetIslands();
  const auto candidates = [&, point = WithinArea(mesh, position)](float reach) {
    std::vector<Spot> spots = SpotsAround(mesh, point, reach);
    std::erase_if(spots, [&](const Spot& spot) { return islands.IsPocket(islands.Of(spot.Polygon)); });
    return spots;
  };
  if (const auto spots = candidates(Underfoot); !spots.empty()) return spots.front();

  // Off the graph, the widest floor about wins over the nearest, which may be a closed room behind a wall.
  const auto room = [&](const Spot& spot) { return islands.Area(islands.Of(spot.Polygon)); };
  for (float reach = StepOutReach;; reach *= ReachGrowth) {
    if (const auto spots = candidates(reach); !spots.empty()) return *std::ranges::max_element(spots, {}, room);
  }
}

Spot FindReachable(const NavMesh& mesh, const Spot& start, Vec3 destination) {
  if (glm::any(glm::isnan(destination))) return start;
  const Islands& islands = mesh.GetIslands();
  for (float reach = Underfoot;; reach *= ReachGrowth) {
    for (const Spot& spot : SpotsAround(mesh, WithinArea(mesh, destination), reach)) {
      if (islands.Of(spot.Polygon) == islands.Of(start.Polygon)) return spot;
    }
  }
}

}  // namespace kelvaro::navigation
