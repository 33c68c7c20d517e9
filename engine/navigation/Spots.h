// Finds the place on the graph that a point of the world stands for. The graph must not be empty.
#pragma once

#include "engine/navigation/NavMesh.h"

namespace kelvaro::navigation {

/// Where somebody at `position` should stand. Any position will do, even one that is not a number.
Spot FindFoothold(const NavMesh& mesh, Vec3 position);

/// The nearest to `destination` that one can walk from `start`.
Spot FindReachable(const NavMesh& mesh, const Spot& start, Vec3 destination);

}  // namespace kelvaro::navigation
