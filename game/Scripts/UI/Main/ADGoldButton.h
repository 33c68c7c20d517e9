// A button that pays gold for a watched advertisement.
#pragma once

#include "engine/ui/Button.h"

namespace kelvaro {

class ADGoldButton : public Component {
 public:
  int AddGold = 500;
  Handle<Button> _Button;

  void OnAd();
  void AdAward();

 private:
  void OnStart() override;
};

}  // namespace kelvaro
