#include "game/Scripts/Manager/SaveManager.h"

#include <algorithm>

#include "engine/core/Templates.h"
#include "engine/physics/Physics.h"
#include "game/Layers.h"
#include "game/Scripts/Manager/GameManager.h"
#include "game/Scripts/SaveObjectClass/PackageBox.h"
#include "game/Scripts/SaveObjectClass/Shelf.h"

namespace kelvaro {
namespace {

/// How far from the floor whatever stands on it may be, a customer on an escalator's steps included.
constexpr float FloorTolerance = 1;

using Records = std::vector<Tolvo::SaveObject>;

void Report(std::string_view key, const Tolvo::SaveObject& record, std::string_view problem) {
  Log::Warning("{}: {}: {} {}", SaveStore::QuotedPath(), key, ToJson(Excerpt(record.ResourceName)), problem);
}

const Node* FloorUnder(Vec3 position) {
  const auto hit =
      Physics::Raycast(position + WorldUp * FloorTolerance, -WorldUp, 2 * FloorTolerance, MaskOf(Layers::Floor));
  return hit ? &hit->Collider->GetNode() : nullptr;
}

/// Gives the record the place of the nearest of its kind among `vacant`, which is then taken. False without one.
bool TakeFixedPlace(Tolvo::SaveObject& record, Records& vacant) {
  const auto nearest = std::ranges::min_element(vacant, {}, [&](const Tolvo::SaveObject& place) {
    return std::pair(place.ResourceName != record.ResourceName,
                     glm::distance(place.PesourceLocation, record.PesourceLocation));
  });
  if (nearest == vacant.end() || nearest->ResourceName != record.ResourceName) return false;
  record.PesourceLocation = nearest->PesourceLocation;
  record.PesourceRotation = nearest->PesourceRotation;
  vacant.erase(nearest);
  return true;
}

/// What the player has paid for comes back in boxes, as lost boxes do. Anything else is dropped.
void Salvage(Handle<SaveObjectClass> object) {
  object->GetNode().SetPosition(Tolvo::SaveObject::Nowhere);
  if (Shelf* shelf = object->GetNode().Get<Shelf>()) shelf->Unload();
  object->Dismantle();
  if (object) object->DestroyNode();
}

bool IsOutOfPlace(const SaveObjectClass& object) {
  // A box may be in the air, and finds its own way back when it falls.
  if (object.GetNode().Get<PackageBox>()) return false;
  const Node* floor = FloorUnder(object.Position());
  if (!floor || !GameManager::TryGetDataObject_Item(object.Title())) return !floor;
  return floor->Tag != Layers::FloorTag || !object.GetNode().FindInParents<ShopManager>();
}

void Recreate(std::string_view key, Tolvo::SaveObject record, Node& root, Records& vacant) {
  std::unique_ptr<Node> node = Templates::Build({"Prefabs/" + record.ResourceName});
  const Handle<SaveObjectClass> object = node ? node->Get<SaveObjectClass>() : nullptr;
  if (!object) return Report(key, record, "is unknown; passed over");
  if (object->IsFixed() && !TakeFixedPlace(record, vacant))
    return Report(key, record, "has no place here; passed over");

  node->SetLocalPosition(record.PesourceLocation);
  node->SetLocalRotation(record.PesourceRotation);
  root.Adopt(std::move(node));
  object->LoadSaveData(record.UIID, record.ResourceInfo.value_or(""));
  if (!object || !IsOutOfPlace(*object)) return;
  Report(key, record, "is out of place; cleared away");
  Salvage(object);
}

}  // namespace

void SaveManager::SaveObjects(std::string_view key, const Node& root) {
  Records records;
  for (const auto& object : root.FindAll<SaveObjectClass>(Search::IncludeInactive)) {
    if (!object->ResourceName.empty()) records.push_back(object->GetSaveData());
  }
  SaveStore::Save(key, std::move(records));
}

void SaveManager::LoadObjects(std::string_view key, Node& root) {
  const auto records = SaveStore::LoadList<Tolvo::SaveObject>(key);
  if (!records) return;

  // The places are counted as the save counts its records, hidden objects too, or a hidden one would be lost.
  Records vacant;
  for (const auto& object : root.FindAll<SaveObjectClass>(Search::IncludeInactive)) {
    if (object->IsFixed()) vacant.push_back(object->GetSaveData());
  }
  root.DestroyChildren();
  for (const Tolvo::SaveObject& record : *records) Recreate(key, record, root, vacant);
  for (const Tolvo::SaveObject& record : Records(vacant)) {
    Report(key, record, "is missing; put back as in a new game");
    Recreate(key, record, root, vacant);
  }
}

}  // namespace kelvaro
