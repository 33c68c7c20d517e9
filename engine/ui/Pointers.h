// Routes each finger to the control that it came down on. Positions are window pixels.
#pragma once

#include <map>

#include "engine/core/World.h"
#include "engine/ui/Control.h"

namespace kelvaro {

class Pointers : public System {
 public:
  void Down(int finger, Vec2 position);
  void Move(int finger, Vec2 position);
  void Up(int finger, Vec2 position);
  void Wheel(Vec2 position, float notches) const;

  void CancelAll();
  /// Ends the presses whose control has been hidden, locked or destroyed.
  void CancelLost();

 private:
  struct Grip {
    Handle<Control> Target;
    Vec2 Start;
    Vec2 Last;
  };

  void Begin(int finger, Control* target, Vec2 position);
  void Cancel(int finger);

  std::map<int, Grip> _grips;
};

}  // namespace kelvaro
