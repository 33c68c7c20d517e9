/*
 * Maps slots of goods to the standing points that serve them, and keeps one booking per standing
 * point. Customers deal in slot indices, but what they book is the point that StandingPointOf
 * finds, so one customer blocks every slot served from there. Both IsConsumed overloads choose
 * from BookableSlots. In the saved list an entry's place tells which slot it belongs to.
 */
#include "game/Scripts/SaveObjectClass/Shelf.h"

#include <algorithm>
#include <optional>

#include "engine/data/SaveValue.h"
#include "game/Scripts/Manager/AudioManager.h"
#include "game/Scripts/Manager/GameManager.h"
#include "game/Scripts/NPC/Client/ClientCharacter.h"
#include "game/Scripts/SaveObjectClass/PackageBox.h"
#include "game/Scripts/UI/Main/Message/MessageUI.h"
#include "game/catalogue/Goods/GoodsItem.h"

namespace kelvaro {

Tolvo::ShelfPointInfo Tolvo::ShelfPointInfo::Read(const Json& json) {
  // Only x is read; y becomes 0 whatever the text holds.
  return {json["ItemName"].Or<std::string>(""), {json["Capacity"]["x"].As<int>(), 0}};
}

void Tolvo::ShelfPointInfo::Write(JsonWriter& writer) const {
  SaveValue::Write(writer.BeginRecord().Member("ItemName", ItemName).Key("Capacity"), Capacity);
  writer.EndRecord();
}

bool Shelf::IsConsumed(const std::vector<std::string>& buyuiid) {
  // Only this overload looks at earlier purchases; the one that books does not, so a caller who
  // cares must ask here first.
  return !BookableSlots().empty() && std::ranges::find(buyuiid, UIID) == buyuiid.end();
}

bool Shelf::IsConsumed(ClientCharacter* client, std::string& uiid, int& InteractiveIndex) {
  std::vector<int> slots = BookableSlots();
  uiid = UIID;
  InteractiveIndex = slots.empty() ? -1 : Random::Pick(TolvoCore::Shuffle(slots));
  // An index of -1 becomes a null slot, which matches no standing point while their lists hold
  // only live slots, so nothing is booked.
  SetInteractiveClient(client, InteractiveIndex);
  return !slots.empty();
}

Vec3 Shelf::GetInteractivePos(int InteractiveIndex) const {
  // A slot that no point serves falls back to the first standing point. A shelf without standing
  // points makes at() throw.
  return ShelfInteractivePoints.at(StandingPointOf(SlotAt(InteractiveIndex)).value_or(0)).Point->Position();
}

Vec3 Shelf::GetInteractivePos(const ShelfPoint& shelfPoint) const {
  return ShelfInteractivePoints.at(StandingPointOf(&shelfPoint).value_or(0)).Point->Position();
}

void Shelf::SetInteractiveClient(ClientCharacter* client, int InteractiveIndex) {
  // Overwrites without asking who held the point, so null frees it for all the slots it serves.
  if (const auto point = StandingPointOf(SlotAt(InteractiveIndex))) InteractiveClients[*point] = client;
}

Tolvo::SaveObject Shelf::GetSaveData() {
  std::vector<Tolvo::ShelfPointInfo> slots;
  // Empty slots are written too; leaving one out would shift the goods after it into the wrong
  // slots on loading.
  for (const auto& slot : ShelfPoints) slots.push_back({slot->ItemName, slot->Capacity});
  return RecordWith(ToJson(slots));
}

void Shelf::LoadSaveData(const std::string& uiid, const std::string& info) {
  UIID = uiid;
  ReadInfoList(info, ShelfPoints.size(), [&](std::size_t index, const Json& entry) {
    const auto saved = entry.As<Tolvo::ShelfPointInfo>();
    if (saved.ItemName.empty()) return;
    const auto* goods = GameManager::Find<GoodsItem>(saved.ItemName);
    if (!goods || !goods->Prefab) entry.Fail("names no goods for a shelf");
    ShelfPoint& slot = *ShelfPoints[index];
    slot.AddItem(*goods, saved.Capacity.x);
    // Refusing here only causes the report, for what AddItem put in stays. If 12 were saved and
    // the slot then counts 8, the 8 are kept.
    if (slot.Capacity.x != saved.Capacity.x) entry.Fail("holds a count that does not fit");
  });
}

void Shelf::Unload() {
  for (std::size_t i = 0; i < ShelfPoints.size(); ++i) {
    ShelfPoint& slot = *ShelfPoints[i];
    if (!slot.IsStocked()) continue;
    // The box appears beside the shelf at its unloading point, but at the height of the slot it
    // came from.
    const Vec3 drop = Flat(InteractivePoints[i]->Position()) + WorldUp * slot.Position().y;
    // Must come before RemoveAllItem, since the name and count are read from the slot.
    PackageBox::Create(slot.ItemName, slot.Capacity.x, drop, GetNode().Rotation());
    slot.RemoveAllItem();
    AudioManager::Instance->PlayOneShot("NoPlace");
  }
}

void Shelf::Dismantle() {
  // The base class boxes only the shelf itself, so goods still on it would be lost. Unload empties
  // it first.
  if (std::ranges::any_of(ShelfPoints, [](const auto& slot) { return slot->Capacity.x > 0; })) {
    return MessageUI::AddMessage(Tolvo::MessageType::Warning, ShelfDismantleLocalized.Get(), {}, true);
  }
  SaveObjectClass::Dismantle();
}

const ShelfPoint* Shelf::SlotAt(int index) const {
  return TolvoCore::HasIndex(ShelfPoints, index) ? ShelfPoints[index].Get() : nullptr;
}

std::optional<std::size_t> Shelf::StandingPointOf(const ShelfPoint* slot) const {
  for (std::size_t point = 0; point < ShelfInteractivePoints.size(); ++point) {
    for (const ShelfPoint* served : ShelfInteractivePoints[point].ShelfPoints) {
      if (served == slot) return point;
    }
  }
  return std::nullopt;
}

std::vector<int> Shelf::BookableSlots() {
  // Without this, a customer who has turned to another fixture would still block the point.
  ClearNullClient();
  std::vector<int> slots;
  for (int index = 0; TolvoCore::HasIndex(ShelfPoints, index); ++index) {
    if (!ShelfPoints[index]->IsStocked()) continue;
    const auto point = StandingPointOf(ShelfPoints[index]);
    // If slots 0 and 1 share a point, a booking for slot 0 takes both off the list. A slot without
    // a point is never offered.
    if (point && !InteractiveClients[*point]) slots.push_back(index);
  }
  return slots;
}

}  // namespace kelvaro
