/*
 * Sorts the items on show into two price lists when the button is clicked, then plays an
 * advertisement whose reward orders one of them without taking gold. The lists are filled before
 * the video because the reward callback draws from them.
 */
#include "game/Scripts/UI/Pad/ShopFrame/ShopFrame_AdButton.h"

#include "game/Scripts/Manager/ExpressageManager.h"
#include "game/Scripts/UI/Main/Message/MessageUI.h"
#include "game/Scripts/UI/Pad/PadUI.h"
#include "game/Scripts/UI/Pad/ShopFrame/ShopFrame_Item.h"
#include "game/platform/ADManager.h"

namespace kelvaro {

namespace {

// The highest price that still counts as cheap: 1000 is cheap, 1001 is expensive.
constexpr int DearestCheapPrice = 1000;
constexpr int Rolls = 10;
constexpr int FirstExpensiveRoll = 8;

}  // namespace

void ShopFrame_AdButton::OnStart() {
  AdButton = GetNode().Find<Button>();
  AdButton->OnClick.Add(this, &ShopFrame_AdButton::OnAd);
}

void ShopFrame_AdButton::OnAd() {
  Cheap.clear();
  Expensive.clear();
  for (const auto& entry : GetNode().Parent()->FindAll<ShopFrame_Item>()) {
    (entry->_Item->Gold > DearestCheapPrice ? Expensive : Cheap).push_back(entry->_Item);
  }
  ADManager::Show({this, &ShopFrame_AdButton::AdAward});
}

void ShopFrame_AdButton::AdAward() {
  const bool lucky = Random::Range(0, Rolls) >= FirstExpensiveRoll;
  // An empty list gives way to the other. With both empty there is no gift, yet the pad still
  // closes.
  const auto& gifts = Cheap.empty() || (lucky && !Expensive.empty()) ? Expensive : Cheap;
  if (!gifts.empty()) {
    const DataObject_Item& gift = *Random::Pick(gifts);
    ExpressageManager::Instance->Order(gift);
    MessageUI::AddMessage(Tolvo::MessageType::Normal, "奖励：" + gift.ItemName.Get(), {}, true);
  }
  PadUI::Instance->ClosePadAfterApp();
}

}  // namespace kelvaro
