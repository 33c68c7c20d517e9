/*
 * Books bench seats: stray bookings are released first, then one of the free seats is drawn at
 * random for the customer.
 */
#include "game/Scripts/SaveObjectClass/RestChair.h"

#include "game/Scripts/NPC/Client/ClientCharacter.h"

namespace kelvaro {

bool RestChair::IsConsumed(ClientCharacter* client, std::string& uiid, int& InteractiveIndex) {
  ClearNullClient();
  std::vector<int> free;
  for (int seat = 0; TolvoCore::HasIndex(Clients, seat); ++seat) {
    if (!Clients[seat]) free.push_back(seat);
  }
  uiid = UIID;
  // A full bench skips the draw and gives -1, which SetInteractiveClient ignores.
  InteractiveIndex = free.empty() ? -1 : Random::Pick(free);
  SetInteractiveClient(client, InteractiveIndex);
  return !free.empty();
}

void RestChair::SetInteractiveClient(ClientCharacter* client, int InteractiveIndex) {
  if (TolvoCore::HasIndex(Clients, InteractiveIndex)) Clients[InteractiveIndex] = client;
}

}  // namespace kelvaro
