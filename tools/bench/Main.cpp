// Prints the game's speed, one `name value` row per figure. Name groups on the command line to run only those.
#include <algorithm>
#include <array>

#include "engine/core/Log.h"
#include "tools/bench/Bench.h"

namespace {

using namespace kelvaro::bench;

struct Group {
  std::string_view Name;
  void (*Run)();
};

constexpr std::array Groups{
    Group{"graph", GraphFigures}, Group{"crowd", CrowdFigures},     Group{"store", StoreFigures},
    Group{"pose", PoseFigures},   Group{"drawing", DrawingFigures},
};

}  // namespace

int main(int argc, char** argv) {
  using namespace kelvaro;
  Log::PrintFrom(Log::Level::Warning);

  const std::vector<std::string_view> names(argv + 1, argv + argc);
  for (const std::string_view name : names) {
    if (std::ranges::count(Groups, name, &Group::Name) == 0) {
      Log::Error("there is no group of figures named \"{}\"", name);
      return 1;
    }
  }
  for (const Group& group : Groups) {
    if (names.empty() || std::ranges::count(names, group.Name) > 0) group.Run();
  }
}
