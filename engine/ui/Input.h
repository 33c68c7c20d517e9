// Touches, keys and typing. The window, or a test, feeds it between frames; the world reads it during one.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/World.h"

namespace kelvaro {

/// Letters and digits are their lower-case ASCII codes.
enum class Key {
  None = 0,
  Backspace = 8,
  Tab = 9,
  Enter = 13,
  Escape = 27,
  Space = 32,
  A = 'a',
  D = 'd',
  E = 'e',
  Q = 'q',
  R = 'r',
  S = 's',
  W = 'w',
  Delete = 127,
  Left = 256,
  Right,
  Up,
  Down,
  Home,
  End,
  Alt,
  /// The left button while the pointer is captured.
  MouseLeft,
};

/// Positions are window pixels from the top left corner.
class Input : public System {
 public:
  // What the host feeds. A free mouse is one more finger.
  static void SetScreenSize(Vec2i pixels);
  static void TouchDown(int finger, Vec2 position);
  static void TouchMove(int finger, Vec2 position);
  static void TouchUp(int finger, Vec2 position);
  static void Wheel(Vec2 position, float notches);
  static void MouseMotion(Vec2 pixels);
  static void KeyDown(Key key);
  static void KeyUp(Key key);
  /// Typed or pasted text, and the text that an input method is still composing.
  static void Type(std::string_view text);
  static void Compose(std::string_view text);
  /// The window lost the focus: lets go of every key and finger.
  static void ReleaseAll();

  // What the host asks after a frame.
  static bool WantsText();
  /// Where the input method should show its candidates: left, top, width, height.
  static Vec4 TextArea();
  /// On the desktop: no panel is up and Alt is not held, so the mouse turns the view.
  static bool WantsPointerCaptured();

  // What the game reads.
  static void SetDesktop(bool desktop);
  static bool IsDesktop();
  static Vec2i ScreenSize();
  static bool IsHeld(Key key);
  static bool WasPressed(Key key);
  /// "Horizontal" and "Vertical" from -1 to 1; "Mouse X" and "Mouse Y" in pixels this frame, right and up.
  /// All are 0 while the pointer is free.
  static float GetAxisRaw(std::string_view axis);
  static float GetAxis(std::string_view axis);

 private:
  static Input& Get() { return World::Use<Input>(); }
  static void Queue(std::function<void()> event) { Get()._events.push_back(std::move(event)); }
  void BeginFrame() override;

  std::vector<std::function<void()>> _events;
  Vec2i _screenSize{1280, 720};
  Vec2 _mouseMotion{0};
  /// "Horizontal" and "Vertical", eased.
  Vec2 _steering{0};
  bool _desktop = false;
};

}  // namespace kelvaro
