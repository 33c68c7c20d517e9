// Carries the window's events to the world's `Input`, and the world's requests back to the system.
#pragma once

#include "engine/backend/Window.h"

union SDL_Event;

namespace kelvaro {

class EventPump {
 public:
  explicit EventPump(const Window& window);

  static bool HasTouchScreen();

  /// Before a frame. Closing the window, SIGTERM and SIGINT set `Application::QuitRequested`.
  void FeedInput();
  /// After a frame: the pointer's capture, text entry, keeping the screen awake, and addresses to open.
  void ServeRequests();
  bool IsMinimised() const;

 private:
  void FeedMouse(const SDL_Event& event);
  void FeedFinger(const SDL_Event& event) const;
  /// From the desktop's points.
  Vec2 ToPixels(int x, int y) const;
  void ServeTextEntry();

  const Window& _window;
  bool _captured = false;
  bool _mouseIsFinger = false;
  bool _typing = false;
  bool _awake = false;
};

}  // namespace kelvaro
