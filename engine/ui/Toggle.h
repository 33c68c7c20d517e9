// A switch: each tap turns it on or off.
#pragma once

#include "engine/ui/Control.h"

namespace kelvaro {

class Toggle : public Control {
 public:
  EventList<bool> OnValueChanged;
  /// Shown only while it is on, and only while it is off.
  Handle<Node> OnLook;
  Handle<Node> OffLook;

  bool IsOn() const { return _on; }
  /// A change is announced, whoever makes it.
  void SetOn(bool on);

 protected:
  void OnEnable() override { ShowState(); }
  void Click() override { SetOn(!_on); }

 private:
  void ShowState() const;

  bool _on = false;
};

}  // namespace kelvaro
