// Taps, drags, types and walks at random, in whatever scene and with whatever controls there are.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/ui/Control.h"
#include "tests/play/abuse/Dice.h"

namespace kelvaro {

class Monkey {
 public:
  /// `afterFrame` runs after every frame that the monkey plays.
  Monkey(Dice& chance, std::function<void()> afterFrame) : _chance(chance), _afterFrame(std::move(afterFrame)) {}

  /// One prank. It may leave fingers and keys down.
  void Act();
  /// What a lost but patient player would do: let go of everything, try one way out, and wait for it.
  void TryToGetOut();
  void Wait(float seconds);

  static std::vector<Handle<Control>> ReachableControls();
  /// The last things that it did, for a failure's message.
  std::string Diary() const;

 private:
  void TapControl();
  void TapTwoAtOnce();
  void MoveFinger();
  void PressKey();
  void Type();
  void Walk();
  void UseSomething();
  void Disturb();

  /// Controls that it has seldom tapped come first, which takes it into every corner of the interface.
  Handle<Control> ChooseControl(const std::vector<Handle<Control>>& controls);
  void Tap(Vec2 position);
  Vec2 Anywhere();
  void Note(std::string deed);
  void Frame();

  Dice& _chance;
  std::function<void()> _afterFrame;
  std::map<std::string, int> _taps;
  std::vector<std::string> _diary;
};

}  // namespace kelvaro
