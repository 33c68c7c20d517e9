// What drawing the store costs: the busiest view that a player can find, and the frame rate on a software rasteriser.
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>

#include "engine/backend/Presenter.h"
#include "engine/backend/Window.h"
#include "engine/navigation/PathGraph.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Input.h"
#include "game/Layers.h"
#include "game/Scripts/SaveObjectClass/Player.h"
#include "tools/bench/Bench.h"
#include "tools/bench/BusyStore.h"

namespace kelvaro::bench {
namespace {

constexpr Vec2i Size{1280, 720};
constexpr int People = 100;
/// The first of them make the meshes, shaders and lettering.
constexpr int UntimedFrames = 5;
constexpr int TimedFrames = 90;

constexpr float PlaceSpacing = 2;
constexpr int Headings = 8;
/// In degrees, upwards being negative. Each place looks at one of them, turn by turn.
constexpr std::array Pitches{0.0f, -15.0f, 0.0f, 15.0f};

/// By the clock on the wall, since the rasteriser works on threads of its own.
double FramesPerSecond(Window& window, Presenter& presenter) {
  using Clock = std::chrono::steady_clock;
  std::chrono::duration<float> length{0};
  std::vector<double> seconds;
  for (int frame = -UntimedFrames; frame < TimedFrames; ++frame) {
    const Clock::time_point start = Clock::now();
    World::Current().Frame(frame > 0 ? length.count() : 0);
    presenter.Draw(Size);
    window.Present();
    length = Clock::now() - start;
    if (frame >= 0) seconds.push_back(length.count());
  }
  return 1 / Mean(seconds);
}

bool CanWalkTo(Vec3 place) {
  const AdvancedWalkerController& walker = *Player::Instance->_AdvancedWalkerController;
  const TurnedBox body{place + WorldUp * walker.Height / 2.0f,
                       {walker.Radius, walker.Height / 2 - walker.StepHeight, walker.Radius}};
  return Physics::OverlapBox(body, Layers::StopsPlayer).empty() &&
         glm::distance(PathGraph::Active->FindPath(walker.Position(), place).back(), place) < walker.Radius;
}

std::vector<Vec3> ReachablePlaces() {
  const Bounds area = PathGraph::Active->Area;
  const Vec3 steps = area.Size() / PlaceSpacing;
  std::vector<Vec3> places;
  for (float x = 0.5f; x < steps.x; ++x) {
    for (float z = 0.5f; z < steps.z; ++z) {
      const Vec3 place = Flat(area.Min) + Vec3(x, 0, z) * PlaceSpacing;
      if (CanWalkTo(place)) places.push_back(place);
    }
  }
  return places;
}

/// The game plays on while the player is carried about, so what is looked at is outlined and offers its buttons.
DrawCounts BusiestView(BusyStore& store, Presenter& presenter) {
  Player& player = *Player::Instance;
  DrawCounts most;
  for (std::size_t visited = 0; const Vec3 place : ReachablePlaces()) {
    const float pitch = Pitches[visited++ % Pitches.size()];
    for (int heading = 0; heading < Headings; ++heading) {
      player.GetNode().SetPosition(place);
      player.SetRotation(pitch, 360.0f * static_cast<float>(heading) / Headings);
      store.PlayFrame();
      presenter.Compose(Size);
      const DrawCounts counts = presenter.Counts();
      most = {std::max(most.DrawCalls, counts.DrawCalls), std::max(most.Triangles, counts.Triangles)};
    }
  }
  return most;
}

}  // namespace

void DrawingFigures() {
  setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
  Window window({.Size = Size, .Offscreen = true});
  BusyStore store(People);
  Input::SetScreenSize(Size);
  Presenter presenter;

  Report("software_fps", FramesPerSecond(window, presenter));
  const DrawCounts busiest = BusiestView(store, presenter);
  Report("draw_calls", static_cast<double>(busiest.DrawCalls));
  Report("triangles", static_cast<double>(busiest.Triangles));
}

}  // namespace kelvaro::bench
