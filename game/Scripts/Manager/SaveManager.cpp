#include "game/Scripts/Manager/SaveManager.h"

#include "engine/core/Templates.h"

namespace kelvaro {
namespace {

void Recreate(const Tolvo::SaveObject& record, Node& root) {
  std::unique_ptr<Node> node = Templates::Build({"Prefabs/" + record.ResourceName});
  const Handle<SaveObjectClass> object = node ? node->Get<SaveObjectClass>() : nullptr;
  if (!object) return;

  node->SetLocalPosition(record.PesourceLocation);
  node->SetLocalRotation(record.PesourceRotation);
  root.Adopt(std::move(node));
  object->LoadSaveData(record.UIID, record.ResourceInfo.value_or(""));
}

}  // namespace

void SaveManager::SaveObjects(std::string_view key, const Node& root) {
  std::vector<Tolvo::SaveObject> records;
  for (const auto& object : root.FindAll<SaveObjectClass>(Search::IncludeInactive)) {
    if (!object->ResourceName.empty()) records.push_back(object->GetSaveData());
  }
  SaveStore::Save(key, std::move(records));
}

void SaveManager::LoadObjects(std::string_view key, Node& root) {
  const auto records = SaveStore::LoadList<Tolvo::SaveObject>(key);
  if (!records) return;
  root.DestroyChildren();
  for (const Tolvo::SaveObject& record : *records) Recreate(record, root);
}

}  // namespace kelvaro
