// The heads-up display's tablet button and its three context buttons.
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace kelvaro {

class MainUI_Function : public Component {
 public:
  using Actions = Handle<const EventList<>>;

  Handle<Button> PadButton;
  Handle<Button> InteractButton_1;
  Handle<Image> InteractImage_1;
  Handle<Button> InteractButton_2;
  Handle<Image> InteractImage_2;
  Handle<Button> InteractButton_3;
  Handle<Image> InteractImage_3;

  /// Button k shows picture k and runs list k as that list is when clicked. One without a picture is hidden.
  void ShowInteract(const Sprite& InteractSprite_1, const Sprite& InteractSprite_2, const Sprite& InteractSprite_3,
                    Actions InteractEvent_1, Actions InteractEvent_2, Actions InteractEvent_3);
  void HideInteract() { ShowInteract({}, {}, {}, {}, {}, {}); }

 private:
  void OnStart() override;
};

}  // namespace kelvaro
