/*
 * Gives saved objects their common record, identity, path graph refresh and way of reading saved
 * lists. A restored object gets its UIID from LoadSaveData before it starts, so OnStart makes one
 * only where it is still empty. Reading is tolerant: good entries are kept, and damage is reported
 * once per list.
 */
#include "game/Scripts/SaveObjectClass/SaveObjectClass.h"

#include <algorithm>
#include <functional>

#include "engine/data/SaveStore.h"
#include "game/Scripts/Manager/AudioManager.h"
#include "game/Scripts/Manager/GameManager.h"
#include "game/Scripts/Manager/UIManager.h"
#include "game/Scripts/NPC/UpdateGraphManager.h"
#include "game/Scripts/SaveObjectClass/PackageBox.h"

namespace kelvaro {
namespace {

constexpr float GraphDelay = 0.1f;

}  // namespace

Tolvo::SaveObject SaveObjectClass::GetSaveData() {
  return {UIID, ResourceName, GetNode().LocalPosition(), GetNode().LocalRotation()};
}

void SaveObjectClass::LoadSaveData(const std::string& uiid, const std::string& /*info*/) {
  UIID = uiid;
}

void SaveObjectClass::Dismantle() {
  // An object whose title the catalogue does not know stays standing; only the graph is refreshed.
  if (GameManager::TryGetDataObject_Item(Title())) {
    PackageBox::Create(Title(), 1, Position() + GetNode().Up(), GetNode().Rotation());
    ContextButtons().HideInteract();
    DestroyNode();
    AudioManager::Instance->PlayOneShot("NoPlace");
  }
  RefreshGraph();
}

Vec3 SaveObjectClass::PickRandomPoint(float radius) const {
  return Position() + radius * Flat(Random::InsideUnitSphere());
}

void SaveObjectClass::OnStart() {
  // Runs before a new object has its UIID, so an override of Initialize must not rely on one.
  if (AutoInitialize) Initialize();
  if (UIID.empty()) UIID = Random::NewUlid();
  RefreshGraph();
}

Tolvo::SaveObject SaveObjectClass::RecordWith(std::string info) {
  // The call must name the base class: overrides of GetSaveData call RecordWith, and a virtual
  // call here would recurse without end.
  Tolvo::SaveObject record = SaveObjectClass::GetSaveData();
  record.ResourceInfo = std::move(info);
  return record;
}

void SaveObjectClass::ReportDamagedInfo() const {
  Log::Warning("{}: {} {}: ResourceInfo is damaged; what could be read is kept", SaveStore::QuotedPath(), ResourceName,
               ToJson(Excerpt(UIID)));
}

void SaveObjectClass::ReadInfoList(const std::string& info, std::size_t count,
                                   const std::function<void(std::size_t, const Json&)>& take,
                                   std::span<const Layout> earlier) const {
  bool whole = true;
  const auto attempt = [&](auto read) {
    try {
      read();
    } catch (const DataError&) {
      whole = false;
    }
  };
  std::vector<Json> entries;
  // Text that is not a list leaves `entries` empty, so `take` is never called and the damage is
  // reported below.
  attempt([&] { entries = Json::Parse(info, "ResourceInfo").Items(); });
  const auto layout = std::ranges::find(earlier, entries.size(), &Layout::size);
  // A list of the current length is read in plain order, even if an earlier layout has the same
  // length.
  const bool isEarlier = layout != earlier.end() && entries.size() != count;
  for (std::size_t i = 0; i < std::min(count, entries.size()); ++i) {
    // With a count of 4 and an earlier layout {0, 2}, the second of two entries goes to index 2.
    // Each entry has its own attempt, so a refused one does not stop the next.
    attempt([&] { take(isEarlier ? (*layout)[i] : i, entries[i]); });
  }
  if (!whole || (entries.size() != count && !isEarlier)) ReportDamagedInfo();
}

void SaveObjectClass::RefreshGraph() const {
  if (!IsZero(_UpdateGraphSize)) UpdateGraphManager::Instance->UpdateGraph(_UpdateGraphSize, Position(), GraphDelay);
}

}  // namespace kelvaro
