// The yes-or-no dialog. It runs in real time, so it works while the game is paused.
#pragma once

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"

namespace kelvaro {

class ConfirmUI : public Component {
 public:
  static inline Handle<ConfirmUI> Instance;

  Handle<Node> Background;
  /// The box: locked while it grows and shrinks.
  Handle<CanvasGroup> _CanvasGroup;
  Handle<Label> InfoText;
  Handle<Button> YesButton;
  Handle<Button> NoButton;
  EventList<> TouchYesEvent;
  EventList<> TouchNoEvent;

  /// Empties both event lists: add the answers' listeners right after it.
  void Show(std::string Info);
  void TouchYes();
  void TouchNo();

 private:
  void OnCreate() override { Instance = this; }
  void OnStart() override;
  Routine ShowIEnumerator(std::string info);
  Routine AnswerIEnumerator(bool yes);
};

}  // namespace kelvaro
