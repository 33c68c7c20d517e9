/*
 * Keeps an agent's corridor of Detour polygons fit to follow while it walks and while tiles are
 * rebuilt. Plan, Mend and a Move onto another polygon end with LookAhead, which caches the next
 * corner and the distance beyond it for Remaining. A corridor that ends too early is marked cut,
 * and LookAhead turns that into stale once its last point is among the next corners. Plan, Sees
 * and Move start from Here, so Reset or Mend must have put the corridor on a valid polygon.
 */
#include "engine/navigation/Route.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <limits>
#include <span>
#include <vector>

#include "engine/navigation/Spots.h"

namespace kelvaro::navigation {
namespace {

constexpr int MaxPolygons = 256;
constexpr int MaxCorners = 4;
constexpr std::size_t LongestLoop = 8;
constexpr float SamePoint = 0.01f;
constexpr float Unknown = std::numeric_limits<float>::infinity();

struct Corners {
  Corners(dtPathCorridor& corridor, const NavMesh& mesh) {
    std::array<dtPolyRef, MaxCorners> polygons{};
    Count =
        corridor.findCorners(Raw(Points[0]), Flags.data(), polygons.data(), MaxCorners, &mesh.Query(), mesh.Filter());
  }

  // No corner is left once the agent stands at the end.
  bool ShowTheEnd() const { return Count == 0 || (Flags[Count - 1] & DT_STRAIGHTPATH_END) != 0; }

  std::array<Vec3, MaxCorners> Points{};
  std::array<unsigned char, MaxCorners> Flags{};
  int Count = 0;
};

// Goes through the links of `from`, whose tile is looked up unchecked, so `from` must be valid;
// `to` is only compared.
bool AreJoined(const dtNavMesh& mesh, dtPolyRef from, dtPolyRef to) {
  const dtMeshTile* tile = nullptr;
  const dtPoly* polygon = nullptr;
  mesh.getTileAndPolyByRefUnsafe(from, &tile, &polygon);
  for (auto link = polygon->firstLink; link != DT_NULL_LINK; link = tile->links[link].next) {
    if (tile->links[link].ref == to) return true;
  }
  return false;
}

}  // namespace

Route::Route() {
  // Detour wants one place to spare.
  _corridor.init(MaxPolygons + 1);
}

void Route::Reset(const Spot& spot) {
  _corridor.reset(spot.Polygon, Raw(spot.Point));
  _stale = _fallsShort = _cut = false;
}

void Route::Plan(const NavMesh& mesh, Vec3 destination) {
  const Spot start = Here();
  const Spot end = FindReachable(mesh, start, destination);
  // Begins with the start polygon, so that a search that finds nothing still leaves a corridor of
  // one polygon.
  std::array<dtPolyRef, MaxPolygons> polygons{start.Polygon};
  int count = 0;
  mesh.Query().findPath(start.Polygon, end.Polygon, Raw(start.Point), Raw(end.Point), mesh.Filter(), polygons.data(),
                        &count, MaxPolygons);
  count = std::max(count, 1);
  _corridor.setCorridor(Raw(end.Point), polygons.data(), count);
  _stale = false;
  // A destination that is not a number makes this comparison false: the route ends where it starts
  // and does not count as falling short.
  _fallsShort = glm::distance(mesh.OnFloor(end.Point), destination) > SamePoint;
  _destination = destination;
  // A way of more than MaxPolygons polygons stops before `end`. LookAhead reads this and may raise
  // `_stale` again, so both are set before it runs.
  _cut = polygons[count - 1] != end.Polygon;
  Straighten(mesh);
  LookAhead(mesh);
}

void Route::Review(const NavMesh& mesh) {
  const Spot here = Here();
  if (!_corridor.isValid(MaxPolygons, &mesh.Query(), mesh.Filter())) {
    // Planned again once the cut comes in sight, as a route too long for its corridor is: of the many walks through
    // rebuilt tiles, those that reach them soon plan at once, and the rest as they come near.
    _corridor.trimInvalidPath(here.Polygon, Raw(here.Point), &mesh.Query(), mesh.Filter());
    _cut = true;
    LookAhead(mesh);
  } else if (_fallsShort) {
    // Tiles elsewhere may have opened the rest of the way, or brought its end nearer.
    const Vec3 end = FindReachable(mesh, here, _destination).Point;
    if (glm::distance(end, ToVec3(_corridor.getTarget())) > SamePoint) _stale = true;
  }
}

bool Route::Mend(const NavMesh& mesh, const Spot& foothold) {
  // A rebuilt tile cuts the walks of all who stand on it at once. Searching only as far as the first polygon that
  // outlived it costs far less than planning the whole way, and spares them standing still while the plans are made.
  const std::span path(_corridor.getPath(), _corridor.getPathCount());
  // The first polygon is the one underfoot that was replaced, so the search for a survivor begins
  // behind it.
  const auto joint =
      std::ranges::find_if(path.subspan(1), [&](dtPolyRef polygon) { return mesh.Polygons().isValidPolyRef(polygon); });
  if (joint == path.end()) return false;
  Vec3 jointPoint = foothold.Point;
  mesh.Query().closestPointOnPoly(*joint, Raw(foothold.Point), Raw(jointPoint), nullptr);
  std::array<dtPolyRef, MaxPolygons> polygons{};
  int count = 0;
  const dtStatus status = mesh.Query().findPath(foothold.Polygon, *joint, Raw(foothold.Point), Raw(jointPoint),
                                                mesh.Filter(), polygons.data(), &count, MaxPolygons);
  if (dtStatusFailed(status) || dtStatusDetail(status, DT_PARTIAL_RESULT) || count == 0) return false;

  // The new part already ends with the joint, so the old one goes on behind it: with A and B of A
  // B C D rebuilt and F G C found, this makes F G C D. It has to be a copy, because `path` looks
  // into the corridor, which is overwritten below.
  std::vector<dtPolyRef> mended(polygons.begin(), polygons.begin() + count);
  mended.insert(mended.end(), joint + 1, path.end());
  if (mended.size() > MaxPolygons) {
    mended.resize(MaxPolygons);
    _cut = true;
  }
  // Read before the reset, which moves the target to the foothold.
  const Vec3 target = ToVec3(_corridor.getTarget());
  _corridor.reset(foothold.Polygon, Raw(foothold.Point));
  _corridor.setCorridor(Raw(target), mended.data(), static_cast<int>(mended.size()));
  _stale = true;
  LookAhead(mesh);
  return true;
}

bool Route::Sees(const NavMesh& mesh, std::initializer_list<Vec3> points) const {
  Spot from = Here();
  for (const Vec3 point : points) {
    std::array<dtPolyRef, MaxPolygons> polygons{};
    dtRaycastHit hit{.path = polygons.data(), .maxPath = MaxPolygons};
    const dtStatus status = mesh.Query().raycast(from.Polygon, Raw(from.Point), Raw(point), mesh.Filter(), 0, &hit);
    // Detour sets `t` to its largest value when the ray arrives; up to 1, it is the part of the
    // leg that lies before a wall.
    if (dtStatusFailed(status) || hit.t <= 1 || hit.pathCount == 0) return false;
    from = {polygons[hit.pathCount - 1], point};
  }
  return true;
}

void Route::Move(const NavMesh& mesh, Vec3 move) {
  const Spot before = Here();
  const Vec3 wanted = before.Point + move;
  _corridor.movePosition(Raw(wanted), &mesh.Query(), mesh.Filter());
  // On the same polygon the corner found last is kept, and ToCorner measures to it from the new
  // place.
  if (Here().Polygon == before.Polygon) return;
  SkipLoop(mesh);
  Straighten(mesh);
  LookAhead(mesh);
}

Vec3 Route::Footing(const NavMesh& mesh) const {
  // The corridor's own height goes out of date while it slides along an edge.
  const Spot here = Here();
  Vec3 onPolygon = here.Point;
  mesh.Query().closestPointOnPoly(here.Polygon, Raw(here.Point), Raw(onPolygon), nullptr);
  return mesh.OnFloor({here.Point.x, onPolygon.y, here.Point.z});
}

std::vector<Vec3> Route::Waypoints(const NavMesh& mesh) const {
  std::array<Vec3, MaxPolygons> points{};
  int count = 0;
  mesh.Query().findStraightPath(_corridor.getPos(), _corridor.getTarget(), _corridor.getPath(),
                                _corridor.getPathCount(), Raw(points[0]), nullptr, nullptr, &count, MaxPolygons,
                                DT_STRAIGHTPATH_ALL_CROSSINGS);
  if (count < 2) return {Here().Point};
  return {points.begin() + 1, points.begin() + count};
}

void Route::SkipLoop(const NavMesh& mesh) {
  const std::span path(_corridor.getPath(), _corridor.getPathCount());
  // Farthest first, so that the longest loop goes in one step: where A of A B C D E borders D, A D
  // E is left.
  for (std::size_t i = std::min(path.size() - 1, LongestLoop); i > 1; --i) {
    if (!AreJoined(mesh.Polygons(), path[0], path[i])) continue;
    std::vector<dtPolyRef> shorter{path[0]};
    std::ranges::copy(path.subspan(i), std::back_inserter(shorter));
    return _corridor.setCorridor(_corridor.getTarget(), shorter.data(), static_cast<int>(shorter.size()));
  }
}

void Route::LookAhead(const NavMesh& mesh) {
  const Corners corners(_corridor, mesh);
  _corner = corners.Count > 0 ? corners.Points[0] : Here().Point;
  // Infinity outlasts whatever is added below. With the end in sight and three corners 3 and 4
  // apart, this comes to 7.
  _beyondCorner = corners.ShowTheEnd() && !_cut ? 0 : Unknown;
  for (int i = 1; i < corners.Count; ++i) _beyondCorner += FlatDistance(corners.Points[i - 1], corners.Points[i]);
  if (_cut && corners.ShowTheEnd()) _stale = true;
}

void Route::Straighten(const NavMesh& mesh) {
  const Corners corners(_corridor, mesh);
  // The first corner is already reached in a straight line. The clear filter keeps shortcuts to
  // the others off cluttered floor.
  for (int i = 1; i < corners.Count; ++i) {
    const Vec3 corner = corners.Points[i];
    _corridor.optimizePathVisibility(Raw(corner), FlatDistance(Here().Point, corner), &mesh.Query(),
                                     mesh.ClearFilter());
  }
}

}  // namespace kelvaro::navigation
