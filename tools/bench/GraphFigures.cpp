// What it costs to build the path graph, and to patch it under one placed object.
#include "tools/bench/Bench.h"
#include "tools/bench/MallFloor.h"

namespace kelvaro::bench {

void GraphFigures() {
  MallFloor mall;
  Report("graph_scan_ms", Median(Sample(5, [] { PathGraph::Active->Scan(); })));

  // An object may touch from one to four tiles; the figure is for the bad places.
  const auto place = [&] {
    PathGraph::Active->UpdateGraph(mall.AddObstacle(MallFloor::RandomPoint(), Vec3(2)).WorldBounds());
    mall.Step();
  };
  Report("graph_patch_ms", Percentile(Sample(50, place), 90));
}

}  // namespace kelvaro::bench
