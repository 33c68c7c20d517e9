/*
 * Translates SDL's events into calls on `Input`, and the world's requests into calls on SDL.
 * `FeedInput` empties the event queue before a frame and `ServeRequests` acts on the outcome after
 * it. The two share `_captured`: once served, it decides whether the mouse reports relative motion
 * and a key, or plays the part of a finger. Capture, screen saver and text entry are remembered as
 * last served, so SDL is told to switch them only on a change.
 */
#include "engine/backend/EventPump.h"

#include <SDL.h>

#include <map>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/ui/Input.h"

namespace kelvaro {
namespace {

/// Real fingers are never numbered below 0.
constexpr int MouseFinger = -1;

/// Letters go by their place on the keyboard, so that WASD is a cross in any layout.
Key KeyOf(SDL_Scancode code) {
  // The digit 0 is listed by hand because SDL numbers its scancode after 9, outside the run that
  // is computed from 1.
  static const std::map<SDL_Scancode, Key> Named{
      {SDL_SCANCODE_BACKSPACE, Key::Backspace},
      {SDL_SCANCODE_TAB, Key::Tab},
      {SDL_SCANCODE_RETURN, Key::Enter},
      {SDL_SCANCODE_KP_ENTER, Key::Enter},
      {SDL_SCANCODE_ESCAPE, Key::Escape},
      {SDL_SCANCODE_SPACE, Key::Space},
      {SDL_SCANCODE_DELETE, Key::Delete},
      {SDL_SCANCODE_LEFT, Key::Left},
      {SDL_SCANCODE_RIGHT, Key::Right},
      {SDL_SCANCODE_UP, Key::Up},
      {SDL_SCANCODE_DOWN, Key::Down},
      {SDL_SCANCODE_HOME, Key::Home},
      {SDL_SCANCODE_END, Key::End},
      {SDL_SCANCODE_LALT, Key::Alt},
      {SDL_SCANCODE_RALT, Key::Alt},
      {SDL_SCANCODE_0, static_cast<Key>('0')},
  };
  if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) return static_cast<Key>('a' + (code - SDL_SCANCODE_A));
  // The 3 key lies two after the 1 key, so it becomes '1' + 2 = '3'.
  if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9) return static_cast<Key>('1' + (code - SDL_SCANCODE_1));
  const auto named = Named.find(code);
  return named == Named.end() ? Key::None : named->second;
}

bool IsPaste(const SDL_Keysym& key) {
  // Goes by the key's meaning in the current layout, unlike `KeyOf`, so that paste sits where the
  // user's V is.
  return (key.sym == SDLK_v && (key.mod & (KMOD_CTRL | KMOD_GUI))) ||
         (key.sym == SDLK_INSERT && (key.mod & KMOD_SHIFT));
}

/// For texts that SDL leaves to the caller to free.
std::string TakeText(char* text) {
  // The returned string is a copy, made before `owned` frees the text. Null becomes an empty
  // string, because a `std::string` must not be built from a null pointer.
  const std::unique_ptr<char, void (*)(void*)> owned(text, SDL_free);
  return text ? text : "";
}

void FeedKey(const SDL_KeyboardEvent& event) {
  const Key key = KeyOf(event.keysym.scancode);
  // Paste is special only while text is wanted; otherwise V is an ordinary key. Repeats pass only
  // while typing too, so a held Backspace goes on deleting but a held game key is pressed once.
  if (event.state == SDL_PRESSED && Input::WantsText() && IsPaste(event.keysym)) {
    Input::Type(TakeText(SDL_GetClipboardText()));
  } else if (key != Key::None && (!event.repeat || Input::WantsText())) {
    event.state == SDL_PRESSED ? Input::KeyDown(key) : Input::KeyUp(key);
  }
}

}  // namespace

EventPump::EventPump(const Window& window) : _window(window) {
  // SDL would otherwise make up mouse events from touches and touches from the mouse, and one
  // press would arrive twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // Long compositions then arrive whole as `SDL_TEXTEDITING_EXT`, which `FeedInput` handles.
  SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
  // Otherwise an input method would swallow the walking keys.
  SDL_StopTextInput();
  // SDL holds the screen saver off by default. This matches `_awake` starting as false, since
  // `ServeRequests` acts only on a difference.
  SDL_EnableScreenSaver();
}

bool EventPump::HasTouchScreen() {
  for (int device = 0; device < SDL_GetNumTouchDevices(); ++device) {
    // A direct device is touched where the picture is, which leaves out trackpads.
    if (SDL_GetTouchDeviceType(SDL_GetTouchDevice(device)) == SDL_TOUCH_DEVICE_DIRECT) return true;
  }
  return false;
}

void EventPump::FeedInput() {
  for (SDL_Event event; SDL_PollEvent(&event);) {
    switch (event.type) {
      case SDL_QUIT:
        Application::Get().QuitRequested = true;
        break;
      case SDL_WINDOWEVENT:
        // Releases that happen while another window has the focus never arrive here, so held keys
        // would stay down.
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Input::ReleaseAll();
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        FeedKey(event.key);
        break;
      case SDL_TEXTINPUT:
        Input::Type(event.text.text);
        break;
      case SDL_TEXTEDITING:
        Input::Compose(event.edit.text);
        break;
      case SDL_TEXTEDITING_EXT:
        // This event's text is allocated and must be freed, while that of `SDL_TEXTEDITING` is an
        // array within the event.
        Input::Compose(TakeText(event.editExt.text));
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP:
        FeedFinger(event);
        break;
      default:
        FeedMouse(event);
    }
  }
  // Asked for on every call, so a resized window needs no event of its own.
  Input::SetScreenSize(_window.PixelSize());
}

void EventPump::ServeRequests() {
  Application& application = Application::Get();
  const bool capture = Input::WantsPointerCaptured();
  if (std::exchange(_captured, capture) != capture) SDL_SetRelativeMouseMode(capture ? SDL_TRUE : SDL_FALSE);
  if (std::exchange(_awake, application.KeepScreenAwake) != application.KeepScreenAwake) {
    _awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
  }
  ServeTextEntry();
  // Emptying the list in the same step opens each address once, even if opening it fails.
  for (const std::string& url : std::exchange(application.UrlsToOpen, {})) {
    if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("cannot open {}: {}", url, SDL_GetError());
  }
}

bool EventPump::IsMinimised() const {
  return (SDL_GetWindowFlags(_window.Native()) & SDL_WINDOW_MINIMIZED) != 0;
}

void EventPump::FeedMouse(const SDL_Event& event) {
  if (event.type == SDL_MOUSEMOTION) {
    // Not exclusive with the next line: a press that began as a finger goes on moving as one after
    // the pointer is captured.
    if (_captured) Input::MouseMotion({event.motion.xrel, event.motion.yrel});
    if (_mouseIsFinger) Input::TouchMove(MouseFinger, ToPixels(event.motion.x, event.motion.y));
  } else if (event.type == SDL_MOUSEWHEEL && !_captured) {
    Vec2i pointer;
    // The pointer's place is asked for separately, in the window's points like the other mouse
    // positions.
    SDL_GetMouseState(&pointer.x, &pointer.y);
    Input::Wheel(ToPixels(pointer.x, pointer.y), event.wheel.preciseY);
  } else if (event.type == SDL_MOUSEBUTTONDOWN && event.button.button == SDL_BUTTON_LEFT) {
    _mouseIsFinger = !_captured;
    _captured ? Input::KeyDown(Key::MouseLeft)
              : Input::TouchDown(MouseFinger, ToPixels(event.button.x, event.button.y));
  } else if (event.type == SDL_MOUSEBUTTONUP && event.button.button == SDL_BUTTON_LEFT) {
    // A press ends as what it began, even if it opened or closed a panel.
    std::exchange(_mouseIsFinger, false) ? Input::TouchUp(MouseFinger, ToPixels(event.button.x, event.button.y))
                                         : Input::KeyUp(Key::MouseLeft);
  }
}

void EventPump::FeedFinger(const SDL_Event& event) const {
  if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
  // Keeps the low 31 bits, so the number fits an int and is never negative, and cannot be mistaken
  // for `MouseFinger`. For example, 0x80000005 becomes 5.
  const auto finger = static_cast<int>(event.tfinger.fingerId & std::numeric_limits<int>::max());
  // SDL gives a finger's place as a fraction of the window: 0.5 across 1280 pixels is 640.
  const Vec2 position = Vec2(event.tfinger.x, event.tfinger.y) * Vec2(_window.PixelSize());
  if (event.type == SDL_FINGERDOWN) Input::TouchDown(finger, position);
  if (event.type == SDL_FINGERMOTION) Input::TouchMove(finger, position);
  if (event.type == SDL_FINGERUP) Input::TouchUp(finger, position);
}

Vec2 EventPump::ToPixels(int x, int y) const {
  Vec2i points;
  SDL_GetWindowSize(_window.Native(), &points.x, &points.y);
  // On a dense screen a window 1280 points wide may have 2560 pixels, and x = 100 becomes 200. The
  // lower bound of 1 avoids dividing by a window size of zero.
  return Vec2(x, y) * Vec2(_window.PixelSize()) / Vec2(glm::max(points, 1));
}

void EventPump::ServeTextEntry() {
  const bool typing = Input::WantsText();
  if (typing) {
    // SDL wants the area in points, so the pixels are divided by the pixels in one point: at a
    // ratio of 2, 400 becomes 200.
    const glm::ivec4 area = Input::TextArea() / ToPixels(1, 1).x;
    SDL_Rect rect{area.x, area.y, area.z, area.w};
    SDL_SetTextInputRect(&rect);
  }
  if (std::exchange(_typing, typing) != typing) typing ? SDL_StartTextInput() : SDL_StopTextInput();
}

}  // namespace kelvaro
