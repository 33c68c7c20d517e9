/*
 * Fires an item's look events and offers its actions on the context buttons.
 */
#include "game/Scripts/Interact/InteractItem.h"

#include "game/Scripts/Manager/UIManager.h"

namespace kelvaro {

void InteractItem::OnInteract() {
  OnInteractEvent.Invoke();
  ContextButtons().ShowInteract(InteractSprite_1, InteractSprite_2, InteractSprite_3, InteractEvent_1, InteractEvent_2,
                                InteractEvent_3);
}

void InteractItem::OnCancelInteract(bool IsHide) {
  OnCancelInteractEvent.Invoke();
  // False suits a gaze that moves straight to another item, whose OnInteract fills the buttons
  // anew.
  if (IsHide) ContextButtons().HideInteract();
}

}  // namespace kelvaro
