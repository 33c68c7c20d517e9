// Which polygons of the graph can be walked to from which, so that nobody searches for a way that is not there.
#pragma once

#include <vector>

#include "engine/navigation/Detour.h"

namespace kelvaro::navigation {

class Islands {
 public:
  explicit Islands(const dtNavMesh& mesh) : _mesh(mesh) {}

  /// To be called whenever tiles have changed.
  void Survey();

  bool Empty() const { return _areas.empty(); }
  std::size_t PolygonCount() const { return _islandOf.size(); }
  int Of(dtPolyRef polygon) const { return _islandOf[IndexOf(polygon)]; }
  float Area(int island) const { return _areas[island]; }
  bool IsLargest(int island) const { return Area(island) == _largestArea; }
  /// A scrap of floor shut in by obstacles, where nobody should be left.
  bool IsPocket(int island) const;

 private:
  std::size_t IndexOf(dtPolyRef polygon) const;
  void Flood(dtPolyRef start);

  const dtNavMesh& _mesh;
  std::vector<std::size_t> _tileStarts;
  std::vector<int> _islandOf;
  std::vector<float> _areas;
  float _largestArea = 0;
};

}  // namespace kelvaro::navigation
