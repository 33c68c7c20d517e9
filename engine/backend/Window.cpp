/*
 * Opens an SDL window with its GL context and decides on smooth edges by trial. The constructor
 * first opens a plain hidden window to learn the renderer's name, then replaces it with a
 * multisampled one if a graphics chip is at work. Open cleans up after a failure, so another
 * attempt can follow. A constructor that throws runs no destructor, so GiveUp shuts down the video
 * subsystem itself.
 */
#include "engine/backend/Window.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <fmt/format.h>

#include <sstream>
#include <stdexcept>
#include <utility>

#include "engine/data/Json.h"
#include "engine/data/JsonWriter.h"

namespace kelvaro {
namespace {

constexpr int SmoothSamples = 4;
constexpr Vec2i SmallestWindow{320, 200};
constexpr Vec2i LargestWindow{8192, 8192};

bool IsSoftwareRasteriser() {
  // Needs a current context, since glGetString returns null without one. Both names belong to
  // Mesa's software renderers.
  const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return name.find("llvmpipe") != name.npos || name.find("softpipe") != name.npos;
}

/// Left to itself SDL falls back on a driver that shows nothing, and Wayland complains aloud where it cannot run.
void ChooseDrivers(bool offscreen) {
  const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  // A driver chosen by the user is kept, except offscreen. An empty choice counts as none.
  if (!offscreen && asked && *asked) return;
  const char* displays = SDL_getenv("XDG_RUNTIME_DIR") ? "x11,wayland,kmsdrm" : "x11,kmsdrm";
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, offscreen ? "offscreen" : displays, SDL_HINT_OVERRIDE);
}

[[noreturn]] void GiveUp(const std::string& problem) {
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  throw std::runtime_error("cannot open a window: " + problem);
}

}  // namespace

Vec2i ParseWindowSize(const std::string& text) {
  Vec2i size{0};
  char cross = 0;
  std::istringstream stream(text);
  stream >> size.x >> cross >> size.y;
  // The end is reached only if the second number finishes the text, so "800x600px" is refused. A
  // size outside the limits differs from its clamped self: 100x600 would become 320x600, and is
  // refused too.
  if (stream.fail() || !stream.eof() || cross != 'x' || size != glm::clamp(size, SmallestWindow, LargestWindow)) {
    throw std::runtime_error(fmt::format("--size: expected WxH from {}x{} to {}x{}, not {}", SmallestWindow.x,
                                         SmallestWindow.y, LargestWindow.x, LargestWindow.y, ToJson(Excerpt(text))));
  }
  return size;
}

Window::Window(const WindowOptions& options) {
  ChooseDrivers(options.Offscreen);
  // SDL's own handlers would turn an interrupt into a quit event instead of letting it end the
  // program. The hint has to be set before the video starts.
  if (options.Offscreen) SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GiveUp(std::string("no display (") + SDL_GetError() + ")");
  // Asks which driver really runs, because the user's own choice may be offscreen even when the
  // options do not say so.
  _offscreen = SDL_GetCurrentVideoDriver() == std::string_view("offscreen");
  if (!Open(options, 0)) GiveUp(SDL_GetError());

  // Only a context can tell whether there is a graphics chip that can afford smooth edges.
  if (!_offscreen && !IsSoftwareRasteriser()) {
    // The number of samples is fixed when a window is made, so the window itself must be replaced.
    // It is still hidden, so nobody sees the change.
    Close();
    if (!Open(options, SmoothSamples) && !Open(options, 0)) GiveUp(SDL_GetError());
    // Applies to the current context, so it has to follow the last Open.
    SDL_GL_SetSwapInterval(1);
  }
  SDL_SetWindowMinimumSize(_window, SmallestWindow.x, SmallestWindow.y);
  SDL_ShowWindow(_window);
}

Window::~Window() {
  Close();
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Vec2i Window::PixelSize() const {
  Vec2i size;
  SDL_GL_GetDrawableSize(_window, &size.x, &size.y);
  // At least 1 by 1, so that callers can divide by the size even if the window has no area.
  return glm::max(size, 1);
}

void Window::Present() {
  _offscreen ? glFinish() : SDL_GL_SwapWindow(_window);
}

// Both pointers must be null on entry, as a context left from before would pass for success. The
// attributes come before the window because they choose its pixel format.
bool Window::Open(const WindowOptions& options, int samples) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const auto bits : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
    SDL_GL_SetAttribute(bits, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);

  _window = SDL_CreateWindow(options.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.Size.x,
                             options.Size.y,
                             SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
  if (_window) _context = SDL_GL_CreateContext(_window);
  // Without a context the window is of no use, so it goes too, and the next attempt starts clean.
  if (!_context) Close();
  return _context != nullptr;
}

void Window::Close() {
  // The context goes before its window. Clearing each pointer makes a second Close do nothing.
  if (_context) SDL_GL_DeleteContext(std::exchange(_context, nullptr));
  if (_window) SDL_DestroyWindow(std::exchange(_window, nullptr));
}

}  // namespace kelvaro

#ifdef __SANITIZE_ADDRESS__
// An unloaded graphics driver leaves its globals' memory behind, which the leak checker would blame on nobody.
extern "C" int dlclose(void*) {
  // Zero reports success while the library stays loaded until the program ends. It stands in for
  // the system's dlclose in builds with AddressSanitizer only.
  return 0;
}
#endif
