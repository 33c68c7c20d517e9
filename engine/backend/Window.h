// The window and its OpenGL ES 3.0 context. It must outlive everything that draws.
#pragma once

#include <string>

#include "engine/core/Math.h"

struct SDL_Window;

namespace kelvaro {

struct WindowOptions {
  std::string Title;
  Vec2i Size{1280, 720};
  /// Needs no display: for tools that only save or time their pictures.
  bool Offscreen = false;
};

/// Reads a size written like "1280x720". Throws `std::runtime_error`.
Vec2i ParseWindowSize(const std::string& text);

class Window {
 public:
  /// Throws `std::runtime_error` with one line for the player.
  explicit Window(const WindowOptions& options);
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window();

  /// On a dense screen this is more than its size in the desktop's points.
  Vec2i PixelSize() const;
  /// Shows what has been drawn. Offscreen, it waits until the drawing is done.
  void Present();
  SDL_Window* Native() const { return _window; }

 private:
  bool Open(const WindowOptions& options, int samples);
  void Close();

  SDL_Window* _window = nullptr;
  void* _context = nullptr;
  bool _offscreen = false;
};

}  // namespace kelvaro
