// Sends a copy of the save file to the game store whenever the compliance panel, whose node it shares, opens.
#pragma once

#include "game/platform/FCM.h"

namespace kelvaro {

class CloudSaveBinding : public Component {
 public:
  Handle<FCM> Panel;

 private:
  /// The panel drops its listeners when it closes, so each showing binds anew.
  void OnEnable() override { Panel->SaveGameEvent.Add(this, &CloudSaveBinding::SendSave); }
  void OnDisable() override {
    if (Panel) Panel->SaveGameEvent.Remove(this);
  }
  void SendSave();
};

}  // namespace kelvaro
