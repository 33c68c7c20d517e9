#include "game/Scripts/UI/Pad/BankruptUI.h"

#include "game/Scripts/Manager/GameManager.h"
#include "game/Scripts/UI/Pad/PadUI.h"
#include "game/platform/ADManager.h"

namespace kelvaro {

void BankruptUI::OnStart() {
  BG->SetActive(false);
  RestartButton->OnClick.Add(this, &BankruptUI::OnRestart);
  ADButton->OnClick.Add(this, &BankruptUI::Ad);
}

void BankruptUI::Open() const {
  Time::SetScale(0);
  BG->SetActive(true);
}

void BankruptUI::OnRestart() {
  GameManager::Instance->Restart();
}

void BankruptUI::Ad() {
  Time::SetScale(1);
  ADManager::Show({this, &BankruptUI::AdAward});
}

void BankruptUI::AdAward() {
  Time::SetScale(1);
  GameManager::Instance->Gold = 0;
  GameManager::Instance->AddGold(RescueGold, true);
  BG->SetActive(false);
  PadUI::Instance->ClosePad();
}

}  // namespace kelvaro
