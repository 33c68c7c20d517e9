// One agent's place on the graph and the corridor of polygons that it still has to walk.
#pragma once

#include <DetourPathCorridor.h>

#include <initializer_list>

#include "engine/navigation/NavMesh.h"

namespace kelvaro::navigation {

class Route {
 public:
  Route();

  Spot Here() const { return {_corridor.getFirstPoly(), ToVec3(_corridor.getPos())}; }
  /// The same place, at the true height of the floor.
  Vec3 Footing(const NavMesh& mesh) const;

  /// Stands at `spot`, with nowhere to go.
  void Reset(const Spot& spot);
  /// Leads to `destination`, or as near to it as can be walked.
  void Plan(const NavMesh& mesh, Vec3 destination);
  /// After tiles were rebuilt: keeps the part that can still be walked, and notes whether to plan again. A route that
  /// crosses none of them is planned again only if it falls short and the nearest reachable point has moved.
  void Review(const NavMesh& mesh);
  /// After the polygon underfoot was rebuilt: stands at `foothold` and joins the old corridor again where it is still
  /// whole, so that the walk goes on while a new plan waits its turn. False if there is nothing left to join.
  bool Mend(const NavMesh& mesh, const Spot& foothold);
  /// It can be followed for now, but a new plan is due.
  bool IsStale() const { return _stale; }
  void MarkStale() { _stale = true; }

  /// Whether a walk from here straight to each of the `points` in turn stays on the graph.
  bool Sees(const NavMesh& mesh, std::initializer_list<Vec3> points) const;
  /// Slides along the graph's edges where `move` would leave it.
  void Move(const NavMesh& mesh, Vec3 move);
  /// Finds the next corner anew.
  void LookAhead(const NavMesh& mesh);
  /// Drops the detours that are due only to the shapes of the polygons.
  void Straighten(const NavMesh& mesh);

  /// Every corner still to walk and every polygon edge crossed, so that slopes show too; the end comes last.
  std::vector<Vec3> Waypoints(const NavMesh& mesh) const;
  Vec3 ToCorner() const { return Flat(_corner - Here().Point); }
  /// The distance still to walk; infinite while the end is several corners away.
  float Remaining() const { return glm::length(ToCorner()) + _beyondCorner; }

 private:
  /// Passing a vertex in open floor on the wrong side leaves a corridor that turns back to go round it.
  void SkipLoop(const NavMesh& mesh);

  dtPathCorridor _corridor;
  Vec3 _corner{0};
  float _beyondCorner = 0;
  bool _stale = false;
  /// Where the last plan was to lead.
  Vec3 _destination{0};
  /// It ends at the nearest reachable point, and a change of the graph may open the rest of the way.
  bool _fallsShort = false;
  /// The corridor stops before the planned end: the way was too long for it, or has been cut.
  bool _cut = false;
};

}  // namespace kelvaro::navigation
