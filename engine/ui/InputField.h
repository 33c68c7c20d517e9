// One line of text that the player types.
#pragma once

#include <string>
#include <string_view>

#include "engine/ui/Control.h"
#include "engine/ui/Input.h"
#include "engine/ui/Label.h"

namespace kelvaro {

/// A tap gives it the keyboard; Enter, Escape or a touch elsewhere takes it away.
class InputField : public Control {
 public:
  /// Shows the text and the caret.
  Handle<Label> View;
  /// Shown while there is no text.
  Handle<Node> Placeholder;
  std::size_t CharacterLimit = 64;
  EventList<> OnSubmit;

  /// Always valid UTF-8, without control characters.
  std::string Text() const;
  void SetText(std::string_view text);

  bool HasFocus() const;
  /// The number of characters shown before the caret.
  std::size_t Caret() const { return _caret + _composing.size(); }

 protected:
  void OnEnable() override { Show(); }
  void OnDisable() override;
  void Press(Vec2 position) override;

 private:
  friend class Keyboard;

  void Insert(std::string_view text);
  void Compose(std::string_view text);
  void Edit(Key key);
  void Show() const;

  std::u32string _text;
  std::u32string _composing;
  std::size_t _caret = 0;
};

}  // namespace kelvaro
