/*
 * Offers gold for an advertisement: a click requests the video, and the gold is added when its
 * reward arrives.
 */
#include "game/platform/AD_AddGoldButtong.h"

#include <fmt/format.h>

#include "game/Scripts/Manager/GameManager.h"
#include "game/platform/ADManager.h"

namespace kelvaro {

void AD_AddGoldButtong::OnStart() {
  SelfButton = GetNode().Get<Button>();
  if (SelfButton) SelfButton->OnClick.Add(this, &AD_AddGoldButtong::OnClick);
  // An `AddGold` of 500 gives "+500" followed by the sprite tag.
  if (AddGoldText) AddGoldText->Text = fmt::format("+{0}<sprite=0>", AddGold);
}

void AD_AddGoldButtong::OnClick() {
  // This component is passed as the action's owner, since the request may outlast its scene.
  ADManager::Show({this, &AD_AddGoldButtong::AddGoldAction});
}

void AD_AddGoldButtong::AddGoldAction() {
  GameManager::Instance->AddADGold(AddGold, true);
  OnAddGoldEvent.Invoke();
}

}  // namespace kelvaro
