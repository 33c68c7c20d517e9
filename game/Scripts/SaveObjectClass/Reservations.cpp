/*
 * Drops bookings whose customer now has another target, and claims that were held too long.
 */
#include "game/Scripts/SaveObjectClass/Reservations.h"

#include "engine/core/Time.h"
#include "game/Scripts/NPC/Client/ClientCharacter.h"

namespace kelvaro {

void ReleaseStrayBookings(std::span<Booking> bookings, const std::string& uiid) {
  for (Booking& client : bookings) {
    if (client && client->TargetUIID != uiid) client = nullptr;
  }
}

void LapseClaim(Handle<Node>& claim, float& heldFor, float limit) {
  // The count returns to 0 only on a frame without a claim; a holder swapped in between inherits
  // the time already counted.
  heldFor = claim ? heldFor + Time::Delta() : 0;
  if (heldFor < limit) return;
  claim = nullptr;
  heldFor = 0;
}

}  // namespace kelvaro
