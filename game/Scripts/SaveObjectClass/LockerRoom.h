// A changing room of the clothing shop, opened by buying its access.
#pragma once

#include "game/Scripts/SaveObjectClass/Reservations.h"
#include "game/Scripts/SaveObjectClass/SaveObjectClass.h"
#include "game/Scripts/Shop/Escalator.h"

namespace kelvaro {

class LockerRoom : public SaveObjectClass {
 public:
  Handle<Escalator> _Escalator;
  /// Shown while the room is closed off.
  Handle<Node> Mode;
  /// The open door and the closed one.
  Handle<Node> Door_1;
  Handle<Node> Door_2;
  Handle<Node> InteractivePoint;
  /// The customer inside, who writes itself here.
  Booking _ClientCharacter;

  /// Whether it is bought and empty. It books nothing.
  bool IsConsumed(ClientCharacter* client, std::string& uiid, int& InteractiveIndex);
  void ClearNullClient() { ReleaseStrayBookings({&_ClientCharacter, 1}, UIID); }
  void Open() { ShowDoor(true); }
  void Close() { ShowDoor(false); }

  bool IsFixed() const override { return true; }
  Tolvo::SaveObject GetSaveData() override { return RecordWith(TolvoCore::FlagText(_Escalator->IsSigned)); }
  void LoadSaveData(const std::string& uiid, const std::string& info) override;

 private:
  void ShowDoor(bool open);
};

}  // namespace kelvaro
