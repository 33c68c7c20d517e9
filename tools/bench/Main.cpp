// Prints the game's speed, one `name value` row per figure.
#include <fmt/format.h>

#include "engine/core/Log.h"
#include "tools/bench/Bench.h"

namespace {

// Printed as it stands, line breaks included. The row names are typed by hand, while some reports
// build theirs from constants, as destroy_ms_4000 does from the number of children, so a changed
// constant needs a change here too.
constexpr std::string_view Help = R"(Usage: bench [simulation | drawing]

Measures the store, fully built and staffed, with 100 and with 999 customers. It needs no display.

simulation: every time is processor time of the main thread, which other programs add little to.
  frame_p99_ms_N       a 90 Hz frame without drawing, autosaves and traffic ticks among them: 99th percentile.
                       The autosave falls in one frame a second, and at 999 those are the slowest frames
  frame_p99_ms_999_no_save
                       the same without the frames in which the game saved
  autosave_ms_N        one autosave: median
  graph_scan_ms        building the whole path graph: median
  graph_patch_ms       patching it under one 2 x 2 m object: 90th percentile
  crowd_ratio_999      a second of the whole game over a second of bare DetourCrowd on the same graph
  growth_999_over_100  the cost per customer at 999 over that at 100
  destroy_ms_4000      destroying 4000 children that each hold a routine, beside the 999 customers', and what
                       the next frame, which frees them, costs over one with as many physics steps: median
  load_ms_999          from the built scene to the start of play: reading the save, placing it, scanning the graph
  rss_mb_999           the process's peak memory, before anything has been drawn
  frame_p99_ms_999_boxes, frame_p99_ms_999_boxes_no_save, crowd_ratio_999_boxes
                       the same three with 100 boxes dropped a step ahead of walking customers

drawing: 1280 x 720 with 100 customers, the interface included.
  software_fps         the player's first view on Mesa's software rasteriser, simulation included. By the clock
                       on the wall, so it needs an idle machine
  draw_calls           the most in any view, from places 2 m apart all over the floor, eight headings at each
  triangles            the same
)";

}  // namespace

// Picks the groups to run from at most one argument, and turns a failure into an exit code of 1.
int main(int argc, char** argv) {
  using namespace kelvaro;
  // Without an argument this stays empty, which differs from both group names below, so both
  // groups run.
  const std::string_view group = argc > 1 ? argv[1] : "";
  // An empty argument that is actually given is refused, because only the lack of one means both
  // groups.
  if (argc > 2 || (argc == 2 && group != "simulation" && group != "drawing")) {
    // Help that was asked for goes to the standard output with exit code 0. After a wrong argument
    // the same text goes to the error output with code 1, so it does not mix with rows that a
    // script reads.
    fmt::print(group == "--help" ? stdout : stderr, "{}", Help);
    return group == "--help" ? 0 : 1;
  }
  Log::PrintFrom(Log::Level::Warning);
  try {
    // In this order, or the rasteriser's memory would count as the game's.
    if (group != "drawing") bench::SimulationFigures();
    if (group != "simulation") bench::DrawingFigures();
    return 0;
  } catch (const std::exception& failure) {
    // Rows reported before the failure have already been flushed and stay in the output; the exit
    // code tells that the set is incomplete.
    fmt::print(stderr, "bench: {}\n", failure.what());
    return 1;
  }
}
