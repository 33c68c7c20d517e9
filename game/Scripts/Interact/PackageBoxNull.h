// An empty box in the hand: it can only be thrown into the janitor cart or put down.
#pragma once

#include "game/Scripts/Interact/BoxTool.h"
#include "game/Scripts/Manager/UIManager.h"

namespace kelvaro {

class PackageBoxNull : public BoxTool {
 public:
  Handle<JanitorCart>& Target = _JanitorCart;

  PackageBoxNull() { Distance = 2; }

  void OnHand_1() override { RemovePackageBox(); }
  void OnHand_2() override { PutDown(); }
  void OnHand_3() override {}

 private:
  /// Putting down goes on the third button, where every other box has it.
  void ShowButtons() override {
    ContextButtons().ShowInteract(InteractSprite_1, {}, InteractSprite_2, InteractEvent_1, {}, InteractEvent_2);
  }

  void RewardThrow() override { SubmitPlayerScores(); }
};

}  // namespace kelvaro
