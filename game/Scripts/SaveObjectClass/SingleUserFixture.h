// A fixture that one customer at a time books and stands at.
#pragma once

#include "game/Scripts/SaveObjectClass/Reservations.h"
#include "game/Scripts/SaveObjectClass/SaveObjectClass.h"

namespace kelvaro {

class SingleUserFixture : public SaveObjectClass {
 public:
  Booking Client;
  /// Where the customer stands, and what it faces.
  Handle<Node> EnterPoint;
  Handle<Node> FacingPoint;

  Vec3 Facing() const { return FacingPoint->Position() - EnterPoint->Position(); }
  /// Books it, if it is free.
  bool IsConsumed(ClientCharacter* client, std::string& uiid);
  /// Null releases it.
  void SetInteractiveClient(ClientCharacter* client);
  void ClearNullClient() { ReleaseStrayBookings({&Client, 1}, UIID); }
};

}  // namespace kelvaro
