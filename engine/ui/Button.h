// A control that is tapped.
#pragma once

#include "engine/ui/Control.h"
#include "engine/ui/Input.h"

namespace kelvaro {

/// It is greyed out while it is not interactable.
class Button : public Control {
 public:
  EventList<> OnClick;
  EventList<> OnPointerDown;
  EventList<> OnPointerUp;

  /// Clicks it whenever a tap on its centre would. On the desktop the key is shown on the button.
  Key Shortcut = Key::None;
  /// A second key, which is not shown.
  Key OtherShortcut = Key::None;

 protected:
  void Press(Vec2) override { OnPointerDown.Invoke(); }
  void Release() override { OnPointerUp.Invoke(); }
  void Click() override { OnClick.Invoke(); }
};

}  // namespace kelvaro
