/*
 * Shows a tool's buttons when it is taken up, and clears highlights and buttons when it ends.
 */
#include "game/Scripts/Interact/HandTool.h"

#include "game/Scripts/Manager/UIManager.h"

namespace kelvaro {

void HandTool::OnInit(InteractPlayer& player) {
  HandItem::OnInit(player);
  ShowButtons();
}

void HandTool::OnRemoveHand() {
  // Letting go of a cart here can show the usual buttons again, so hiding them has to come after.
  Follow(std::nullopt);
  ContextButtons().HideInteract();
  DestroyNode();
}

void HandTool::ShowButtons() {
  ContextButtons().ShowInteract(InteractSprite_1, InteractSprite_2, InteractSprite_3, InteractEvent_1, InteractEvent_2,
                                InteractEvent_3);
}

}  // namespace kelvaro
