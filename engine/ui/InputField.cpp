/*
 * Edits a line of text held as whole code points, so the caret and the limit count characters and
 * not bytes. Typed text, text being composed and editing keys arrive separately, and each ends in
 * `Show`, which rewrites the label.
 */
#include "engine/ui/InputField.h"

#include <algorithm>

#include "engine/ui/Keyboard.h"
#include "engine/ui/text/Utf8.h"

namespace kelvaro {

namespace {

std::u32string Printable(std::string_view text) {
  std::u32string characters = DecodeUtf8(text);
  std::erase_if(characters, IsControlCharacter);
  return characters;
}

}  // namespace

std::string InputField::Text() const {
  return EncodeUtf8(_text);
}

void InputField::SetText(std::string_view text) {
  _text.clear();
  _caret = 0;
  Insert(text);
}

bool InputField::HasFocus() const {
  return World::Use<Keyboard>().Focused() == this;
}

void InputField::OnDisable() {
  if (HasFocus()) World::Use<Keyboard>().Focus(nullptr);
}

void InputField::Press(Vec2 position) {
  World::Use<Keyboard>().Focus(this);
  _caret = _text.size();
  const RectTransform* area = View ? View->GetNode().Get<RectTransform>() : nullptr;
  if (!area) return;
  const TextLayout& layout = View->LaidOut(area->Size());
  // Alignment shifts the text by its share of the spare width. The caret then walks left from the
  // end past each midpoint: with stops at 0, 10 and 20, a tap at 12 gives caret 1.
  const float x = area->FromScreen(position).x - (area->Size().x - layout.Size.x) * View->Alignment.x;
  while (_caret > 0 && x < (layout.CaretX(_caret - 1) + layout.CaretX(_caret)) / 2) --_caret;
}

void InputField::Insert(std::string_view text) {
  // The inner minimum keeps the unsigned subtraction from wrapping when the text is already longer
  // than the limit.
  const std::u32string added = Printable(text).substr(0, CharacterLimit - std::min(CharacterLimit, _text.size()));
  _text.insert(_caret, added);
  _caret += added.size();
  Compose({});
}

void InputField::Compose(std::string_view text) {
  _composing = Printable(text);
  Show();
}

void InputField::Edit(Key key) {
  // While an input method composes, the keys are its own.
  if (!_composing.empty()) return;
  if (key == Key::Backspace && _caret > 0) _text.erase(--_caret, 1);
  // At the end of the text this removes nothing.
  if (key == Key::Delete) _text.erase(_caret, 1);
  if (key == Key::Left && _caret > 0) --_caret;
  if (key == Key::Right && _caret < _text.size()) ++_caret;
  if (key == Key::Home) _caret = 0;
  if (key == Key::End) _caret = _text.size();
  Show();
  // The focus goes first, so a submit handler can give it to a field again.
  if (key == Key::Enter || key == Key::Escape) World::Use<Keyboard>().Focus(nullptr);
  if (key == Key::Enter) OnSubmit.Invoke();
}

void InputField::Show() const {
  if (Placeholder) Placeholder->SetActive(_text.empty() && _composing.empty());
  if (!View) return;
  View->RichText = false;
  View->Wrap = false;
  // Composed text is shown at the caret but joins `_text` only through `Insert`.
  View->Text = EncodeUtf8(std::u32string(_text).insert(_caret, _composing));
}

}  // namespace kelvaro
