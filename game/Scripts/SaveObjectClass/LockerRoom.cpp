/*
 * Reports the room free while its access is bought and nobody is inside, and restores the doors
 * and Mode from the saved purchase flag.
 */
#include "game/Scripts/SaveObjectClass/LockerRoom.h"

#include <optional>

namespace kelvaro {

bool LockerRoom::IsConsumed(ClientCharacter* /*client*/, std::string& uiid, int& InteractiveIndex) {
  ClearNullClient();
  const bool free = _Escalator->IsSigned && !_ClientCharacter;
  uiid = UIID;
  InteractiveIndex = free ? 0 : -1;
  return free;
}

void LockerRoom::LoadSaveData(const std::string& uiid, const std::string& info) {
  UIID = uiid;
  const std::optional<bool> bought = TolvoCore::ParseFlag(info);
  // Unreadable text leaves the purchase and doors as they were.
  if (!bought) return ReportDamagedInfo();
  _Escalator->IsSigned = *bought;
  Mode->SetActive(!*bought);
  ShowDoor(*bought);
}

void LockerRoom::ShowDoor(bool open) {
  Door_1->SetActive(open);
  Door_2->SetActive(!open);
}

}  // namespace kelvaro
