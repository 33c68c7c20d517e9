/*
 * Shows each message on a line taken from a pool. Callers need no reference to the panel, since
 * the static AddMessage finds it through Instance.
 */
#include "game/Scripts/UI/Main/Message/MessageUI.h"

#include "game/Scripts/Manager/AudioManager.h"
#include "game/Scripts/UI/Main/Message/MessageUI_Item.h"
#include "game/Scripts/UI/Pool.h"

namespace kelvaro {

void MessageUI::OnStart() {
  for (const auto& line : Items) line->SetActive(false);
}

void MessageUI::AddMessage(Tolvo::MessageType type, const std::string& info, const Sprite& icon, bool IsAudio) {
  if (!Instance) return;
  MessageUI_Item& line = TakeFromPool(Instance->Items, Instance->MessageUI_ItemPrefab, Instance->GetNode());
  // A reused line may stand anywhere among its siblings, so its place is set each time.
  line.GetNode().MoveToFirst();
  line.ShowMessage(type, info, icon);
  if (IsAudio) AudioManager::Instance->PlayOneShot("Message");
}

}  // namespace kelvaro
