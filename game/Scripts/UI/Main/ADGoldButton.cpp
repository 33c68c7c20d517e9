/*
 * Shows an advertisement on a click. The gold is passed on only in the callback, so the click by
 * itself pays nothing.
 */
#include "game/Scripts/UI/Main/ADGoldButton.h"

#include "game/Scripts/Manager/GameManager.h"
#include "game/platform/ADManager.h"

namespace kelvaro {

void ADGoldButton::OnStart() {
  _Button = GetNode().Get<Button>();
  _Button->OnClick.Add(this, &ADGoldButton::OnAd);
}

void ADGoldButton::OnAd() {
  ADManager::Show({this, &ADGoldButton::AdAward});
}

void ADGoldButton::AdAward() {
  GameManager::Instance->AddADGold(AddGold, true);
}

}  // namespace kelvaro
