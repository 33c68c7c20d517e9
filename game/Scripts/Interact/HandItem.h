// The base of every tool held in the hand. A tool is a child of the view, and destroys itself when it is done.
#pragma once

#include "game/Scripts/Interact/InteractPlayer.h"
#include "game/Scripts/Manager/AudioManager.h"

namespace kelvaro {

class HandItem : public Component {
 public:
  Handle<InteractPlayer> _InteractPlayer;

  virtual void OnInit(InteractPlayer& player) {
    _InteractPlayer = player;
    AudioManager::Instance->PlayOneShot("PickUp");
  }
  virtual void OnHand_1() {}
  virtual void OnHand_2() {}
  virtual void OnHand_3() {}
  /// The box ran empty.
  virtual void OnRemoveHand() {}
};

}  // namespace kelvaro
