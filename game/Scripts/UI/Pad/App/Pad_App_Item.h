// One icon of the tablet's home screen.
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

namespace kelvaro {

class Pad_App_Item : public Component {
 public:
  /// A `PadUI::SystemApp`, or else the index of a shop.
  int FrameIndex = 0;
  bool Lock = false;
  bool SystemApp = false;
  Handle<CanvasGroup> _CanvasGroup;
  Handle<Button> ClickButton;
  /// Shown while it is locked; may be absent.
  Handle<Node> Padlock;

  /// The app of a shop that is not signed is faint and takes no touches.
  void CheckLock();
  void OnClick();

 private:
  void OnEnable() override { CheckLock(); }
  void OnStart() override { ClickButton->OnClick.Add(this, &Pad_App_Item::OnClick); }
};

}  // namespace kelvaro
