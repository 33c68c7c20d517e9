// A bench. A customer who has rested may go shopping once more.
#pragma once

#include <vector>

#include "game/Scripts/SaveObjectClass/Reservations.h"
#include "game/Scripts/SaveObjectClass/SaveObjectClass.h"

namespace kelvaro {

/// The three lists have one entry per seat.
class RestChair : public SaveObjectClass {
 public:
  std::vector<Booking> Clients;
  std::vector<Handle<Node>> SitPoints;
  std::vector<Handle<Node>> EnterPoints;
  /// The highest draw out of 0 to 9 that sends a customer shopping again.
  int AddSCQProb = 5;

  /// Books a free seat, drawn at random. `InteractiveIndex` is -1 when there is none.
  bool IsConsumed(ClientCharacter* client, std::string& uiid, int& InteractiveIndex);
  /// Null releases the seat.
  void SetInteractiveClient(ClientCharacter* client, int InteractiveIndex);
  void ClearNullClient() { ReleaseStrayBookings(Clients, UIID); }
  bool IsAddSCQ() const { return Random::Range(0, 10) <= AddSCQProb; }

 private:
  void OnCreate() override { Clients.resize(SitPoints.size()); }
};

}  // namespace kelvaro
