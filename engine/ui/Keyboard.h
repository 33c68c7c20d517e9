// Keeps track of the keys, and hands them to the field that has the focus or to a button's shortcut.
#pragma once

#include <set>
#include <string_view>

#include "engine/ui/InputField.h"

namespace kelvaro {

class Keyboard : public System {
 public:
  void Down(Key key);
  void Up(Key key);
  void ReleaseAll();
  /// At the start of a frame.
  void ForgetPresses();
  void Type(std::string_view text) const;
  void Compose(std::string_view text) const;

  bool IsHeld(Key key) const { return _held.contains(key); }
  bool WasPressed(Key key) const { return _pressed.contains(key); }

  InputField* Focused() const { return _focused; }
  void Focus(InputField* field);

 private:
  std::set<Key> _held;
  std::set<Key> _pressed;
  /// Released in this frame.
  std::set<Key> _letGo;
  Handle<InputField> _focused;
};

}  // namespace kelvaro
