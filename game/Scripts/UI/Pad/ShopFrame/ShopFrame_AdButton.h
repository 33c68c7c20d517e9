// The card among the catalogue's entries that gives one of them away for a watched advertisement.
#pragma once

#include <vector>

#include "engine/ui/Button.h"
#include "game/catalogue/DataObject_Item.h"

namespace kelvaro {

class ShopFrame_AdButton : public Component {
 public:
  /// What was on show when the advertisement began.
  std::vector<const DataObject_Item*> Cheap;
  std::vector<const DataObject_Item*> Expensive;
  Handle<Button> AdButton;

  void OnAd();
  /// Mostly something cheap. Where the list that chance picks is empty, the other serves.
  void AdAward();

 private:
  void OnStart() override;
};

}  // namespace kelvaro
