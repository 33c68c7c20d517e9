/*
 * Fills the three context buttons, each from a picture and a list of actions, where the picture
 * alone decides whether the button shows. Each call replaces all three, so a caller that wants to
 * keep one must pass it again.
 */
#include "game/Scripts/UI/Main/MainUI_Function.h"

#include "game/Scripts/UI/Pad/PadUI.h"

namespace kelvaro {
namespace {

void Offer(Button& button, Image& image, const Sprite& picture, MainUI_Function::Actions actions) {
  // Done even without a picture. Otherwise one click would also run the lists given in earlier
  // calls.
  button.OnClick.RemoveAll();
  if (picture) {
    button.OnClick.Add(actions, &EventList<>::Invoke);
    image.Picture = picture;
  }
  button.SetActive(static_cast<bool>(picture));
}

}  // namespace

void MainUI_Function::OnStart() {
  PadButton->OnClick.Add(this, [] { PadUI::Instance->OpenPad(PadUI::HomeScreen); });
}

void MainUI_Function::ShowInteract(const Sprite& InteractSprite_1, const Sprite& InteractSprite_2,
                                   const Sprite& InteractSprite_3, Actions InteractEvent_1, Actions InteractEvent_2,
                                   Actions InteractEvent_3) {
  Offer(*InteractButton_1, *InteractImage_1, InteractSprite_1, InteractEvent_1);
  Offer(*InteractButton_2, *InteractImage_2, InteractSprite_2, InteractEvent_2);
  Offer(*InteractButton_3, *InteractImage_3, InteractSprite_3, InteractEvent_3);
}

}  // namespace kelvaro
