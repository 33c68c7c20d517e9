/*
 * Holds the game on a screen with two ways out: a restart, or an advertisement whose reward sets a
 * new balance and closes the screen.
 */
#include "game/Scripts/UI/Pad/BankruptUI.h"

#include "game/Scripts/Manager/GameManager.h"
#include "game/Scripts/UI/GamePause.h"
#include "game/Scripts/UI/Pad/PadUI.h"
#include "game/platform/ADManager.h"

namespace kelvaro {

void BankruptUI::OnStart() {
  BG->SetActive(false);
  RestartButton->OnClick.Add(this, &BankruptUI::OnRestart);
  ADButton->OnClick.Add(this, &BankruptUI::Ad);
}

void BankruptUI::Open() const {
  GamePause::Hold(*this);
  BG->SetActive(true);
}

void BankruptUI::OnRestart() {
  GameManager::Instance->Restart();
}

void BankruptUI::Ad() {
  GamePause::Release(*this);
  ADManager::Show({this, &BankruptUI::AdAward});
}

void BankruptUI::AdAward() {
  // Ad has already let go. A repeated release leaves the holds of other panels alone.
  GamePause::Release(*this);
  // Clears the old balance first: from -300, the reward alone would end at 4700 instead of 5000.
  GameManager::Instance->Gold = 0;
  GameManager::Instance->AddGold(RescueGold, true);
  BG->SetActive(false);
  PadUI::Instance->ClosePad();
}

}  // namespace kelvaro
