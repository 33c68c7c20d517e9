// The yardstick for the simulation's speed: DetourCrowd with nothing of ours round it.
#pragma once

namespace kelvaro {

/// The processor's milliseconds per 50 Hz step for a bare dtCrowd, with its cheapest avoidance, to move `agents`
/// between random points of the active graph, which must have been scanned.
double TimeBareCrowd(int agents, int steps);

}  // namespace kelvaro
