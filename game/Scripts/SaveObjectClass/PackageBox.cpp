#include "game/Scripts/SaveObjectClass/PackageBox.h"

#include <fmt/format.h>

#include <optional>

#include "engine/core/Time.h"
#include "game/Scripts/Interact/InteractPlayer.h"
#include "game/Scripts/Manager/GameManager.h"
#include "game/Scripts/SaveObjectClass/Player.h"

namespace kelvaro {
namespace {

constexpr float FallCheckInterval = 1;
constexpr float LostHeight = -10;
const Vec3 ReturnPoint{0, 6, -6};

}  // namespace

PackageBox& PackageBox::Create(std::string title, int quantity, Vec3 position, Quat rotation) {
  const Handle<PackageBox> box =
      Instantiate<PackageBox>({"Prefabs/PackageBox"}, *GameManager::Instance->SaveObjectRoot, position, rotation);
  box->PackageName = std::move(title);
  box->Quantity = quantity;
  box->Initialize();
  return *box;
}

Tolvo::SaveObject PackageBox::GetSaveData() {
  return RecordWith(fmt::format("{0}/{1}/{2}", PackageName, Quantity, TolvoCore::FlagText(IsFirst)));
}

void PackageBox::LoadSaveData(const std::string& uiid, const std::string& info) {
  UIID = uiid;
  std::vector<std::string> parts = TolvoCore::Split(info, '/');
  const bool threeParts = parts.size() == 3;
  parts.resize(3);
  const std::optional<int> quantity = TolvoCore::ParseInt(parts[1]);
  const std::optional<bool> delivered = TolvoCore::ParseFlag(parts[2]);

  PackageName = parts[0];
  Quantity = quantity.value_or(Quantity);
  IsFirst = delivered.value_or(IsFirst);
  if (!threeParts || !quantity || !delivered) ReportDamagedInfo();
}

void PackageBox::Initialize() {
  const DataObject_Item* item = GameManager::TryGetDataObject_Item(PackageName);
  UICanvasRoot->SetActive(item != nullptr);
  if (item) Icon_1->Picture = Icon_2->Picture = item->Icon;
}

void PackageBox::Open() {
  Player::Instance->_InteractPlayer->OpenPackageBox(*this);
}

void PackageBox::Update() {
  time += Time::Delta();
  if (time <= FallCheckInterval) return;
  time = 0;
  if (Position().y <= LostHeight) GetNode().SetPosition(ReturnPoint);
}

}  // namespace kelvaro
