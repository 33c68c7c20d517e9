// The message panel: short notices, newest on top.
#pragma once

#include <vector>

#include "engine/core/Templates.h"
#include "game/Scripts/TolvoCore.h"

namespace kelvaro {

class MessageUI_Item;

class MessageUI : public Component {
 public:
  static inline Handle<MessageUI> Instance;

  std::vector<Handle<MessageUI_Item>> Items;
  Template MessageUI_ItemPrefab;

  /// Without an `icon` the line shows its kind's own. Does nothing when there is no panel.
  static void AddMessage(Tolvo::MessageType type, const std::string& info, const Sprite& icon, bool IsAudio);

 private:
  void OnCreate() override { Instance = this; }
  void OnStart() override;
};

}  // namespace kelvaro
