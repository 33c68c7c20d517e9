// The screen that stops the game when the rent cannot be paid.
#pragma once

#include "engine/core/Node.h"
#include "engine/ui/Button.h"

namespace kelvaro {

class BankruptUI : public Component {
 public:
  /// The balance with which an advertisement lets the player go on.
  static constexpr int RescueGold = 5000;

  static inline Handle<BankruptUI> Instance;

  Handle<Node> BG;
  Handle<Button> RestartButton;
  Handle<Button> ADButton;

  void Open() const;
  void OnRestart();
  /// Time runs again at once, whether or not the reward follows.
  void Ad();
  void AdAward();

 private:
  void OnCreate() override { Instance = this; }
  void OnStart() override;
};

}  // namespace kelvaro
