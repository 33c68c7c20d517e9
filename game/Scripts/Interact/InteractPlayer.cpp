#include "game/Scripts/Interact/InteractPlayer.h"

#include <fmt/format.h>

#include <array>

#include "engine/physics/Physics.h"
#include "game/Layers.h"
#include "game/Scripts/Interact/HandItem.h"
#include "game/Scripts/Manager/GameManager.h"
#include "game/Scripts/Manager/UIManager.h"
#include "game/Scripts/SaveObjectClass/BoxRule.h"

namespace kelvaro {
namespace {

constexpr float PutDownDistance = 1.5f;
/// How far from a wall or the floor a box is put down when there is no room for the whole distance.
constexpr float BoxClearance = 0.35f;

}  // namespace

void InteractPlayer::Update() {
  if (TargetPackageBox || _FoodPlate->ActiveSelf()) {
    DropTarget(true);
    IsInput = false;
  } else if (IsInput) {
    Look();
  } else {
    IsInput = !IsZero(_CameraMouseInput->GetCameraInput()) || !IsZero(_CharacterKeyboardInput->GetMovementInput());
  }
}

void InteractPlayer::Look() {
  const auto hit = Physics::Raycast(Position(), GetNode().Forward(), Distance, _LayerMask);
  InteractItem* item = hit ? hit->Get<InteractItem>() : nullptr;
  if (!item) {
    DropTarget(false);
    // Also without a target: the last one may have been destroyed with its buttons still showing.
    ContextButtons().HideInteract();
  } else if (item != Target) {
    DropTarget(false);
    Target = item;
    item->OnInteract();
  }
}

void InteractPlayer::DropTarget(bool hideButtons) {
  if (Target) Target->OnCancelInteract(hideButtons);
  Target = nullptr;
}

void InteractPlayer::OpenPackageBox(PackageBox& box) {
  TargetPackageBox = box;
  box.SetActive(false);
  PackageBoxInfo->SetActive(true);

  const DataObject_Item* item = GameManager::TryGetDataObject_Item(box.PackageName);
  ShowContents(item);
  TakeTool(item && box.Quantity > 0 ? item->HandItemPlacePrefab : box.PackageBoxNullPlace);
}

void InteractPlayer::RemoveQuantity(int quantity) {
  PackageBox& box = *TargetPackageBox;
  box.Quantity -= quantity;
  if (box.Quantity > 0) return ShowQuantity();

  box.PackageName.clear();
  box.Quantity = 0;
  box.Initialize();
  ShowContents(nullptr);
  TargetHandItem->OnRemoveHand();
  DropTarget(true);
  if (box.IsFirst) {
    TakeTool(box.PackageBoxNullPlace);
  } else {
    RemovePackageBox();
  }
}

void InteractPlayer::ClosePackageBox() {
  // Stopping short of a wall keeps the box from being lost behind it.
  const Vec3 forward = GetNode().Forward();
  const auto obstacle = Physics::Raycast(Position(), forward, PutDownDistance + BoxClearance, Layers::StopsPlayer);
  const float distance = obstacle ? obstacle->Distance - BoxClearance : PutDownDistance;

  PackageBox& box = *TargetPackageBox;
  box.GetNode().SetPosition(Position() + forward * distance);
  box.GetNode().SetRotation(PackageBoxInfo->Rotation());
  // Where it may not lie, it goes down on the nearest floor where it may; with none, it rests where it falls and
  // looks for room again from there.
  const TurnedBox body = box.GetNode().Get<BoxCollider>()->WorldBox();
  const std::array<PackageBox*, 1> held{&box};
  const Quat level = BoxRule::LevelTurn(body);
  const std::optional<Vec3> place =
      BoxRule::Fits(body, held) ? std::nullopt : BoxRule::NearestFit(body.HalfExtents, box.Position(), level, held);
  if (place) {
    box.GetNode().SetPosition(*place);
    box.GetNode().SetRotation(level);
  }
  box.SetActive(true);
  box.Initialize();
  EmptyHands();
}

void InteractPlayer::RemovePackageBox() {
  TargetPackageBox->DestroyNode();
  EmptyHands();
}

void InteractPlayer::OpenFoodPlate() {
  ShowEmptyPlate(true);
  TakeTool(_FoodPlateHandItem);
}

void InteractPlayer::TakeTool(const Template& tool) {
  TargetHandItem = Instantiate<HandItem>(tool, GetNode());
  DropTarget(true);
  TargetHandItem->OnInit(*this);
}

void InteractPlayer::ShowContents(const DataObject_Item* item) {
  PackageBoxInfo_Box->SetActive(item != nullptr);
  PackageBoxInfo_NullBox->SetActive(item == nullptr);
  PackageBoxInfo_Icon->SetActive(item != nullptr);
  PackageBoxInfo_QuantityText->SetActive(item != nullptr);
  if (!item) return;
  PackageBoxInfo_Icon->Picture = item->Icon;
  ShowQuantity();
}

void InteractPlayer::ShowQuantity() {
  PackageBoxInfo_QuantityText->Text =
      fmt::format("{0}{1}", TargetPackageBox->Quantity, PackageBoxInfo_Localized_PCS.Get());
}

void InteractPlayer::ShowEmptyPlate(bool shown) {
  _FoodPlate->SetActive(shown);
  for (const auto& food : {_FoodPlate_Food1, _FoodPlate_Food2, _FoodPlate_Food3}) food->SetActive(false);
}

void InteractPlayer::EmptyHands() {
  PackageBoxInfo->SetActive(false);
  TargetHandItem = nullptr;
  TargetPackageBox = nullptr;
}

}  // namespace kelvaro
