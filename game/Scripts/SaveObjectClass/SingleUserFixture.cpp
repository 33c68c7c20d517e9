/*
 * Lets one customer hold the fixture, once a booking whose customer now heads elsewhere is
 * dropped.
 */
#include "game/Scripts/SaveObjectClass/SingleUserFixture.h"

#include "game/Scripts/NPC/Client/ClientCharacter.h"

namespace kelvaro {

bool SingleUserFixture::IsConsumed(ClientCharacter* client, std::string& uiid) {
  ClearNullClient();
  uiid = UIID;
  // Refuses even the customer who still holds it; `uiid` is set either way.
  if (Client) return false;
  Client = client;
  return true;
}

void SingleUserFixture::SetInteractiveClient(ClientCharacter* client) {
  Client = client;
}

}  // namespace kelvaro
