// Has the shopkeeper play a new game without a window, and prints how each day went.
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/Scenes.h"
#include "scenes/Setup.h"
#include "tests/support/TempFolder.h"
#include "tests/support/store/Shopkeeper.h"

namespace kelvaro {
namespace {

// These defaults hold for whatever is not given on the command line.
struct Flags {
  int Days = 10;
  std::uint64_t Seed = 1;
  bool Idle = false;
  bool Shops = false;
};

/// Fixed, so that a seed always gives the same game.
constexpr double WallClock = 1'800'000'000;

// The column widths match the heading that Play prints, so change both together. On a bankrupt day
// the last column says so in place of the stages achieved.
void Print(int day, const DayReport& report, bool byShop) {
  fmt::print("{:3} {:7} {:7} {:9} {:9} {:5} {:5}  {}\n", day, report.Gold, report.Profit(), report.Overheads,
             report.Customers, report.Shops, report.Staff,
             report.Bankrupt ? "bankrupt" : fmt::to_string(fmt::join(report.Achieved, ", ")));
  if (byShop) {
    for (const auto& [shop, earned] : report.Margins) fmt::print("    {} {}", shop, earned);
    fmt::print("\n");
  }
  for (const std::string& mishap : report.Mishaps) fmt::print("    {}\n", mishap);
  // Shows each day as soon as it is over, even when the output goes to a pipe or a file.
  std::fflush(stdout);
}

/// False when it ends in bankruptcy.
bool Play(const Flags& flags) {
  // Declared before the world so that it is destroyed after it: the world keeps its data in this
  // folder until its own end.
  const TempFolder data;
  const World world({flags.Seed, data.Path(), [] { return WallClock + Time::RealNow(); }});
  SetUpGame({});
  Scenes::Load(SceneIndex::Menu);
  Shopkeeper keeper(flags.Idle);
  if (!keeper.ComeIn()) throw std::runtime_error("the login and the tutorial did not lead into play");

  fmt::print("day    gold  profit overheads customers shops staff  new\n");
  bool solvent = true;
  // A bankrupt day is still printed, and then the loop ends. With ten days asked for and
  // bankruptcy on day 4, four rows appear and the program ends with status 2.
  for (int day = 1; day <= flags.Days && solvent; ++day) {
    const DayReport report = keeper.PlayDay();
    Print(day, report, flags.Shops);
    solvent = !report.Bankrupt;
  }
  // Stays empty when nothing was sold, and then no line is printed.
  if (keeper.FirstSale()) fmt::print("The first sale came {:.0f} s after the start.\n", *keeper.FirstSale());
  return solvent;
}

}  // namespace
}  // namespace kelvaro

int main(int argc, char** argv) {
  kelvaro::Flags flags;
  CLI::App parser("Plays a new game by touch, without advertisements. Ends with status 2 on bankruptcy.");
  parser.add_option("--days", flags.Days, "How many days to play")->check(CLI::PositiveNumber);
  parser.add_option("--seed", flags.Seed, "The same seed gives the same game");
  parser.add_flag("--idle", flags.Idle, "Do nothing but close the settlements");
  parser.add_flag("--shops", flags.Shops, "Also print what each shop earned over the cost of its goods");
  // Returns from main by itself after a wrong option or a request for help, so no game is started
  // then.
  CLI11_PARSE(parser, argc, argv);
  kelvaro::Log::PrintFrom(kelvaro::Log::Level::Warning);
  // Status 1 is kept for a run that broke off with an error, so that a script can tell it from a
  // bankruptcy.
  try {
    return kelvaro::Play(flags) ? 0 : 2;
  } catch (const std::exception& failure) {
    fmt::print(stderr, "autoplay: {}\n", failure.what());
    return 1;
  }
}
