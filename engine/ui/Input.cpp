/*
 * Queues what the host feeds and replays it in `BeginFrame`, so that input changes at one point of
 * the frame. Touches and the wheel go to `Pointers`, keys and text to `Keyboard`, while mouse
 * motion and eased steering are held here. Screen size and desktop mode skip the queue and apply
 * at once.
 */
#include "engine/ui/Input.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Keyboard.h"
#include "engine/ui/Modal.h"
#include "engine/ui/Pointers.h"

namespace kelvaro {

namespace {

/// How fast an eased axis follows its keys, in full pushes a second.
constexpr float SteeringRate = 8;

Keyboard& Keys() {
  return World::Use<Keyboard>();
}

Pointers& Fingers() {
  return World::Use<Pointers>();
}

// A focused text field counts too, so typing a W does not also walk.
bool IsPointerFree() {
  return Modal::IsAnyUp() || Keys().IsHeld(Key::Alt) || Keys().Focused();
}

float EitherHeld(Key key, Key other) {
  return Keys().IsHeld(key) || Keys().IsHeld(other) ? 1 : 0;
}

// Opposite keys cancel out, and two keys for the same direction still count as 1.
Vec2 RawSteering() {
  return {EitherHeld(Key::D, Key::Right) - EitherHeld(Key::A, Key::Left),
          EitherHeld(Key::W, Key::Up) - EitherHeld(Key::S, Key::Down)};
}

float PickAxis(std::string_view axis, Vec2 steering, Vec2 mouse) {
  if (IsPointerFree()) return 0;
  if (axis == "Horizontal") return steering.x;
  if (axis == "Vertical") return steering.y;
  if (axis == "Mouse X") return mouse.x;
  if (axis == "Mouse Y") return -mouse.y;
  return 0;
}

}  // namespace

void Input::SetScreenSize(Vec2i pixels) {
  // At least one pixel each way, because canvases divide by a scale made from this size.
  Get()._screenSize = glm::max(pixels, 1);
}

void Input::TouchDown(int finger, Vec2 position) {
  Queue([=] { Fingers().Down(finger, position); });
}

void Input::TouchMove(int finger, Vec2 position) {
  Queue([=] { Fingers().Move(finger, position); });
}

void Input::TouchUp(int finger, Vec2 position) {
  Queue([=] { Fingers().Up(finger, position); });
}

void Input::Wheel(Vec2 position, float notches) {
  Queue([=] { Fingers().Wheel(position, notches); });
}

void Input::MouseMotion(Vec2 pixels) {
  Queue([=] { Get()._mouseMotion += pixels; });
}

void Input::KeyDown(Key key) {
  Queue([=] { Keys().Down(key); });
}

void Input::KeyUp(Key key) {
  Queue([=] { Keys().Up(key); });
}

void Input::Type(std::string_view text) {
  // The text is copied because the event runs later, when the caller's view may no longer be
  // valid.
  Queue([typed = std::string(text)] { Keys().Type(typed); });
}

void Input::Compose(std::string_view text) {
  Queue([composing = std::string(text)] { Keys().Compose(composing); });
}

void Input::ReleaseAll() {
  // Queued like the rest, so it also lets go of presses that were fed before it.
  Queue([] {
    Keys().ReleaseAll();
    Fingers().CancelAll();
  });
}

bool Input::WantsText() {
  return Keys().Focused() != nullptr;
}

Vec4 Input::TextArea() {
  const Rect area = WantsText() ? Keys().Focused()->Area().ScreenRect() : Rect{};
  return {area.Min, area.Size()};
}

bool Input::WantsPointerCaptured() {
  return IsDesktop() && !IsPointerFree();
}

void Input::SetDesktop(bool desktop) {
  Get()._desktop = desktop;
}

bool Input::IsDesktop() {
  return Get()._desktop;
}

Vec2i Input::ScreenSize() {
  return Get()._screenSize;
}

bool Input::IsHeld(Key key) {
  return Keys().IsHeld(key);
}

bool Input::WasPressed(Key key) {
  return Keys().WasPressed(key);
}

float Input::GetAxisRaw(std::string_view axis) {
  return PickAxis(axis, RawSteering(), Get()._mouseMotion);
}

float Input::GetAxis(std::string_view axis) {
  return PickAxis(axis, Get()._steering, Get()._mouseMotion);
}

void Input::BeginFrame() {
  // Last frame's motion and presses are cleared before the replay, which fills them anew.
  _mouseMotion = Vec2(0);
  Keys().ForgetPresses();
  Fingers().CancelLost();
  // The queue is emptied before the loop, so an event that queues another leaves it for the next
  // frame.
  for (const auto& event : std::exchange(_events, {})) Log::Guard("input", event);

  const float reach = SteeringRate * Time::RealDelta();
  // Each axis moves by at most `reach`: a frame of 0.05 seconds allows 0.4, so a full push takes
  // an eighth of a second.
  _steering += glm::clamp(RawSteering() - _steering, -reach, reach);
}

}  // namespace kelvaro
