// How customers' bookings and workers' claims run out. One whose holder was destroyed is free at once.
#pragma once

#include <span>
#include <string>

#include "engine/core/Node.h"

namespace kelvaro {

class ClientCharacter;

using Booking = Handle<ClientCharacter>;

/// Frees the bookings of customers who are now heading for something other than the fixture `uiid`.
void ReleaseStrayBookings(std::span<Booking> bookings, const std::string& uiid);

/// Counts this frame against a claim that is held, and drops the claim after `limit` seconds.
void LapseClaim(Handle<Node>& claim, float& heldFor, float limit);

}  // namespace kelvaro
