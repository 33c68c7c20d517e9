#include "engine/ui/Keyboard.h"

#include <ranges>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"

namespace kelvaro {

namespace {

void ClickShortcut(Key key) {
  const auto answers = [key](const Button& button) {
    return (button.Shortcut == key || button.OtherShortcut == key) && button.IsReachable();
  };
  const std::vector<const Canvas*> canvases = Canvas::OnScreen();
  for (const Canvas* canvas : canvases | std::views::reverse) {
    if (const Button* button = canvas->GetNode().FindIf<Button>(answers)) return button->OnClick.Invoke();
  }
}

}  // namespace

void Keyboard::Down(Key key) {
  if (key == Key::None) return;
  // A key that repeats edits text again, but is pressed only once. Some platforms repeat a held key, or hand back the
  // keys held when the window regains the focus, as a release and a press in one breath: a key that was let go of in
  // this same frame has never been up for the game, so the panel that its press opened does not take it for another.
  const bool fresh = _held.insert(key).second && !_letGo.contains(key);
  if (InputField* field = Focused()) return field->Edit(key);
  if (!fresh) return;
  _pressed.insert(key);
  ClickShortcut(key);
}

void Keyboard::Up(Key key) {
  if (_held.erase(key) > 0) _letGo.insert(key);
}

void Keyboard::ReleaseAll() {
  _letGo.merge(_held);
  _held.clear();
}

void Keyboard::ForgetPresses() {
  _pressed.clear();
  _letGo.clear();
}

void Keyboard::Type(std::string_view text) const {
  if (InputField* field = Focused()) field->Insert(text);
}

void Keyboard::Compose(std::string_view text) const {
  if (InputField* field = Focused()) field->Compose(text);
}

void Keyboard::Focus(InputField* field) {
  if (_focused) _focused->Compose({});
  _focused = field;
}

}  // namespace kelvaro
