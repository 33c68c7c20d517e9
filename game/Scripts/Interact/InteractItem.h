// Something the player can act on. It sits on the node that has the collider.
#pragma once

#include "engine/core/Node.h"
#include "engine/graphics/Sprite.h"

namespace kelvaro {

class InteractItem : public Component {
 public:
  /// The pictures of the three context buttons; an empty one hides its button.
  Sprite InteractSprite_1;
  Sprite InteractSprite_2;
  Sprite InteractSprite_3;
  /// The player starts, and stops, looking at it.
  EventList<> OnInteractEvent;
  EventList<> OnCancelInteractEvent;
  EventList<> InteractEvent_1;
  EventList<> InteractEvent_2;
  EventList<> InteractEvent_3;

  void OnInteract();
  void OnCancelInteract(bool IsHide);
};

}  // namespace kelvaro
