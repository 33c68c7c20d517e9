// What one physics step of path agents costs when all of them walk, beside bare DetourCrowd on the same graph.
#include <fmt/format.h>

#include "engine/core/Scenes.h"
#include "engine/navigation/BareCrowd.h"
#include "engine/navigation/PathAgent.h"
#include "tools/bench/Bench.h"
#include "tools/bench/MallFloor.h"

namespace kelvaro::bench {
namespace {

constexpr int WarmUpSteps = 100;
constexpr int Steps = 400;

// Each count gets a new world, so no agents or obstacles are left over from the one before.
void Measure(int count) {
  MallFloor mall;
  std::vector<Handle<PathAgent>> agents(count);
  for (auto& agent : agents) agent = Scenes::Root().AddChild("Agent", MallFloor::RandomPoint()).Add<PathAgent>();

  const auto step = [&] {
    for (PathAgent* agent : agents) {
      // An agent still waiting for its path counts as busy, so it is not sent elsewhere before it
      // has set off. The others get a new goal at once, which keeps the crowd walking; choosing it
      // is part of the timed step.
      const bool busy = agent->PathPending() || (agent->HasPath() && !agent->ReachedCrowdedEndOfPath());
      if (!busy) agent->SetDestination(MallFloor::RandomPoint());
    }
    mall.Step();
  };
  // These samples are dropped: they only get the agents under way.
  Sample(WarmUpSteps, step);
  const std::vector<double> steps = Sample(Steps, step);
  Report(fmt::format("agents_step_ms_{}", count), Mean(steps));
  // Of 400 steps this is index 395 in rising order, the fifth slowest.
  Report(fmt::format("agents_step_p99_ms_{}", count), Percentile(steps, 99));
  Report(fmt::format("bare_crowd_step_ms_{}", count), TimeBareCrowd(count, Steps));
}

}  // namespace

void CrowdFigures() {
  for (const int count : {100, 999}) Measure(count);
}

}  // namespace kelvaro::bench
