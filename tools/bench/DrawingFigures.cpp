// The cost of drawing the store on Mesa's software rasteriser.
#include <chrono>
#include <cstdlib>

#include "engine/backend/Presenter.h"
#include "engine/backend/Window.h"
#include "engine/core/Scenes.h"
#include "engine/core/Time.h"
#include "engine/ui/Input.h"
#include "scenes/Setup.h"
#include "tests/support/TempFolder.h"
#include "tools/bench/Bench.h"

namespace kelvaro::bench {
namespace {

constexpr Vec2i Size{1280, 720};
/// Enough for the loading cover to go.
constexpr int SettlingSteps = 100;
constexpr int TimedFrames = 60;

}  // namespace

void DrawingFigures() {
  setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
  Window window({.Size = Size, .Offscreen = true});
  const TempFolder data;
  // An empty save leads past the tutorial.
  data.Write(".Save/SaveFile.es3", "{}");
  World world({.DataPath = data.Path()});
  Input::SetScreenSize(Size);
  SetUpGame({});
  Presenter presenter;
  Scenes::Load(SceneIndex::Store);
  for (int step = 0; step < SettlingSteps; ++step) world.Frame(Time::FixedDelta);

  // By the clock on the wall, since the rasteriser works on threads of its own.
  std::vector<double> seconds;
  for (int frame = 0; frame < TimedFrames; ++frame) {
    const auto start = std::chrono::steady_clock::now();
    world.Frame(Time::FixedDelta);
    presenter.Draw(Size);
    window.Present();
    seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  Report("software_fps", 1 / Median(seconds));
  Report("draw_calls", static_cast<double>(presenter.Counts().DrawCalls));
  Report("triangles", static_cast<double>(presenter.Counts().Triangles));
}

}  // namespace kelvaro::bench
