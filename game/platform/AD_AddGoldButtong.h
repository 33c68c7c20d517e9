// A button that shows an amount of gold and pays it for a watched advertisement.
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace kelvaro {

class AD_AddGoldButtong : public Component {
 public:
  int AddGold = 0;
  Handle<Label> AddGoldText;
  EventList<> OnAddGoldEvent;
  Handle<Button> SelfButton;

  void OnClick();
  void AddGoldAction();

 private:
  void OnStart() override;
};

}  // namespace kelvaro
