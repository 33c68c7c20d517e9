// The game's program: a window, one world, and the loop that joins them.
#include <fmt/format.h>

#include <filesystem>

#include "app/Flags.h"
#include "app/FramePacer.h"
#include "engine/backend/EventPump.h"
#include "engine/backend/Presenter.h"
#include "engine/backend/SoundDevice.h"
#include "engine/core/Application.h"
#include "engine/core/Scenes.h"
#include "engine/data/ContentFiles.h"
#include "scenes/Setup.h"

namespace kelvaro {
namespace {

void CheckFolders(const Flags& flags) {
  std::error_code failure;
  const std::filesystem::path content = ContentFiles::ProgramFolder() / "content";
  // With an error code, a path that cannot be examined gives false instead of throwing, and so
  // ends in the same message.
  if (!std::filesystem::is_directory(content, failure)) {
    throw DataError(content.string() + ": the game's content is missing");
  }
  // A folder that already exists is no failure, so the error code is tested and not the returned
  // bool.
  std::filesystem::create_directories(flags.DataFolder, failure);
  if (failure)
    throw DataError(fmt::format("{}: cannot hold the save: {}", PathExcerpt(flags.DataFolder), failure.message()));
}

void Play(const Flags& flags) {
  CheckFolders(flags);
  Window window({.Title = "Kelvaro", .Size = flags.Size});
  EventPump events(window);
  // Ending the world waits for a save that is still being written.
  World world({.Seed = flags.Seed, .DataPath = flags.DataFolder});
  SetUpGame({.Desktop = flags.Desktop.value_or(!EventPump::HasTouchScreen()), .ServicesFile = flags.ServicesFile});
  Models::BuildAll();
  Templates::BuildAll();
  Scenes::BuildAll();
  // Locals are destroyed in reverse order, so the presenter and the speakers go before the world,
  // and the world before the window.
  Presenter presenter;
  SoundDevice speakers;
  Scenes::Load(flags.Scene);

  const Application& application = Application::Get();
  // The pacer starts its clock here, after the scene has loaded, so the loading time is not part
  // of the first frame.
  for (FramePacer pacer; !application.QuitRequested;) {
    const float seconds = pacer.NextFrame(application.TargetFrameRate);
    events.FeedInput();
    world.Frame(seconds);
    // Follows the world's frame, so that what the frame asked for is served at once.
    events.ServeRequests();
    // The world keeps running while minimised; only the drawing is skipped.
    if (events.IsMinimised()) continue;
    presenter.Draw(window.PixelSize());
    window.Present();
  }
}

}  // namespace
}  // namespace kelvaro

int main(int argc, char** argv) {
  try {
    // No flags means that the help was printed, which counts as success.
    if (const auto flags = kelvaro::Flags::Parse(argc, argv)) kelvaro::Play(*flags);
    return 0;
  } catch (const std::exception& failure) {
    fmt::print(stderr, "kelvaro: {}\n", failure.what());
    return 1;
  }
}
