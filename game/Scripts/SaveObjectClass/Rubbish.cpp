/*
 * Litter that the player picks up or a cleaner claims, and that a save restores by its age.
 */
#include "game/Scripts/SaveObjectClass/Rubbish.h"

#include <optional>

#include "game/Scripts/Manager/AudioManager.h"
#include "game/Scripts/Manager/UIManager.h"
#include "game/Scripts/SaveObjectClass/Reservations.h"

namespace kelvaro {
namespace {

constexpr float ClaimSeconds = 30;

}  // namespace

void Rubbish::Pick() {
  SubmitPlayerScores();
  ContextButtons().HideInteract();
  DestroyNode();
  AudioManager::Instance->PlayOneShot("Clear");
}

void Rubbish::LoadSaveData(const std::string& uiid, const std::string& info) {
  UIID = uiid;
  const std::optional<int> age = TolvoCore::ParseInt(info);
  // Text that is no number, or one below zero, leaves LiveTime as it was; the UIID is kept all the
  // same.
  if (!age || *age < 0) return ReportDamagedInfo();
  LiveTime = *age;
}

void Rubbish::Update() {
  // Frees litter whose cleaner has not removed it in time, so that another can claim it.
  LapseClaim(ClearObject, nowtime, ClaimSeconds);
}

}  // namespace kelvaro
