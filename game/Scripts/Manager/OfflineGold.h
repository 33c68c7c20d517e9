// Offers gold for the hours that the game was closed.
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace kelvaro {

class OfflineGold : public Component {
 public:
  static inline Handle<OfflineGold> instance;

  /// The panel. The offer is open while it is shown.
  Handle<Node> UI;
  Handle<Label> GoldText;
  Handle<Button> GetGoldButton;
  Handle<Button> GetAdButton;
  int OfflineGoldIndex = 0;

  void Save() const;
  void Load();
  void GetGold() { Pay(OfflineGoldIndex); }
  void OnAd();
  void AdAward() { Pay(2 * OfflineGoldIndex); }

 private:
  void OnCreate() override { instance = this; }
  void OnStart() override;
  void Pay(int gold);
};

}  // namespace kelvaro
