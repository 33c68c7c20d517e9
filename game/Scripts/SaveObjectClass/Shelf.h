// A shelf: slots of goods, and the standing points that customers book to reach them.
#pragma once

#include <optional>
#include <vector>

#include "game/Scripts/Interact/PlacePoint/ShelfPoint.h"
#include "game/Scripts/SaveObjectClass/Reservations.h"
#include "game/Scripts/SaveObjectClass/SaveObjectClass.h"

namespace kelvaro {

namespace Tolvo {

struct ShelfInteractivePoint {
  Handle<Node> Point;
  /// The slots served from there.
  std::vector<Handle<ShelfPoint>> ShelfPoints;
};

/// One slot in a shelf's saved text.
struct ShelfPointInfo {
  std::string ItemName;
  Vec2i Capacity{0};

  static ShelfPointInfo Read(const Json& json);
  void Write(JsonWriter& writer) const;
};

}  // namespace Tolvo

/// An `InteractiveIndex` is an index into `ShelfPoints`.
class Shelf : public SaveObjectClass {
 public:
  std::vector<Handle<ShelfPoint>> ShelfPoints;
  /// For each slot, where its unloaded box appears.
  std::vector<Handle<Node>> InteractivePoints;
  std::vector<Tolvo::ShelfInteractivePoint> ShelfInteractivePoints;
  /// For each standing point, who booked it.
  std::vector<Booking> InteractiveClients;
  LocalizedText ShelfDismantleLocalized;

  /// Whether a customer who has bought from the fixtures `buyuiid` could book a stocked slot here.
  bool IsConsumed(const std::vector<std::string>& buyuiid);
  /// Books a stocked slot, drawn at random. `InteractiveIndex` is -1 when there is none.
  bool IsConsumed(ClientCharacter* client, std::string& uiid, int& InteractiveIndex);
  Vec3 GetInteractivePos(int InteractiveIndex) const;
  Vec3 GetInteractivePos(const ShelfPoint& shelfPoint) const;
  /// Null releases the slot's standing point.
  void SetInteractiveClient(ClientCharacter* client, int InteractiveIndex);
  void ClearNullClient() { ReleaseStrayBookings(InteractiveClients, UIID); }

  Tolvo::SaveObject GetSaveData() override;
  void LoadSaveData(const std::string& uiid, const std::string& info) override;
  /// Empties every stocked slot into a box.
  void Unload();
  /// Refused, with a notice, while goods remain.
  void Dismantle() override;

 private:
  void OnCreate() override { InteractiveClients.resize(ShelfInteractivePoints.size()); }

  const ShelfPoint* SlotAt(int index) const;
  std::optional<std::size_t> StandingPointOf(const ShelfPoint* slot) const;
  std::vector<int> BookableSlots();
};

}  // namespace kelvaro
