#include "game/Scripts/Interact/PlaceItem.h"

#include <algorithm>

#include "engine/core/Scenes.h"
#include "engine/core/Time.h"
#include "game/Scripts/Manager/GameManager.h"

namespace kelvaro {
namespace {

constexpr float PlacingHeight = 0.01f;
/// How far above and below the ghost the floor under it is looked for.
constexpr float FloorProbe = 0.5f;
/// The share of the way to its cell that the ghost covers, per second of a frame.
constexpr float GlideRate = 40;
/// A ghost that slides no further than this into an obstacle is held at its edge.
constexpr float HoldBackDistance = 0.5f;
constexpr float TurnStep = 90;
constexpr float TurnSeconds = 0.2f;
const Color Free{1, 1, 1, 1};
const Color Blocked{1, 0, 0, 1};

}  // namespace

void PlaceItem::OnInit(InteractPlayer& player) {
  BoxTool::OnInit(player);
  if (_Item) ShapeGhost(*_Item);
  ModeTransform->SetActive(false);
  ModeTransform->SetParent(Scenes::Root());
  ModeTransform->SetRotation(NoRotation);
  AngleY = 0;
}

void PlaceItem::OnHand_1() {
  const Vec3 position = ModeTransform->Position();
  if (!HasUnits() || !ShopUnder(CastRay()) || !ModeTransform->ActiveSelf() || !Fits(position)) return;
  const Handle<SaveObjectClass> placed =
      Instantiate<SaveObjectClass>(_Item->Prefab, *ShopAt(position)->SaveObjectRoot, position, Yaw(AngleY));
  placed->Initialize();
  UseUnit("Place");
}

void PlaceItem::OnHand_2() {
  AngleY = std::fmod(AngleY + TurnStep, 360.0f);
  AngleYTween.Kill();
  AngleYTween = Tweens::Rotate(*ModeTransform, Yaw(AngleY), TurnSeconds);
}

void PlaceItem::OnHand_3() {
  PutDown();
  AudioManager::Instance->PlayOneShot("Throw");
}

void PlaceItem::OnRemoveHand() {
  BoxTool::OnRemoveHand();
  ModeTransform->Destroy();
}

void PlaceItem::RewardThrow() {
  if (_Item) RefundHalfOf(std::int64_t{_Item->Gold} * UnitsLeft());
  SubmitPlayerScores();
}

void PlaceItem::Follow(const Aim& aim) {
  BoxTool::Follow(aim);
  if (!ShopUnder(aim)) return ModeTransform->SetActive(false);
  MoveGhost(aim->Point);
  const Color colour = KeepGhostClear() ? Free : Blocked;
  CubeMeshRenderer->Materials[0].SetColor("_WireframeColour", colour);
  OnTint(colour);
}

ShopManager* PlaceItem::ShopUnder(const Aim& aim) const {
  if (!aim || Aimed<JanitorCart>(aim)) return nullptr;
  return ShopOfFloor(aim->Collider->GetNode());
}

ShopManager* PlaceItem::ShopOfFloor(const Node& surface) const {
  if (!_Tag.empty() && surface.Tag != _Tag) return nullptr;
  auto* shop = surface.Parent()->Get<ShopManager>();
  return shop && shop->IsSigned ? shop : nullptr;
}

// A facility only serves the shop that it is ordered for: its clerks and its customers never come out to another. Bins
// and decorations serve wherever they stand, so they take any leased floor.
ShopManager* PlaceItem::ShopAt(Vec3 position) const {
  const auto floor = Physics::Raycast(position + WorldUp * FloorProbe, -WorldUp, 2 * FloorProbe, _LayerMask);
  ShopManager* shop = floor ? ShopOfFloor(floor->Collider->GetNode()) : nullptr;
  if (!shop || FloorShopIndex == DataObject_Item::NoShop) return shop;
  const auto& shops = GameManager::Instance->ShopManagerList;
  const auto index = static_cast<std::size_t>(FloorShopIndex);
  return index < shops.size() && shops[index].Get() == shop ? shop : nullptr;
}

void PlaceItem::MoveGhost(Vec3 point) {
  const Grid& grid = *GameManager::Instance->_Grid;
  const Vec3 cell = Flat(grid.CellCenter(grid.WorldToCell(point))) + WorldUp * PlacingHeight;
  const float share = ModeTransform->ActiveSelf() ? std::min(Time::Delta() * GlideRate, 1.0f) : 1;
  ModeTransform->SetPosition(glm::mix(ModeTransform->Position(), cell, share));
  ModeTransform->SetActive(true);
}

bool PlaceItem::KeepGhostClear() {
  const Vec3 position = ModeTransform->Position();
  if (Fits(position)) {
    OldPos = position;
    return true;
  }
  // The old place is asked again because a turn may have spoilt it, and a white ghost promises that it can be placed.
  if (glm::distance(position, OldPos) > HoldBackDistance || !Fits(OldPos)) return false;
  ModeTransform->SetPosition(OldPos);
  return true;
}

bool PlaceItem::IsBlockedAt(Vec3 position) const {
  const Node& cube = CubeBoxCollider->GetNode();
  const Vec3 center = position + (cube.Position() - ModeTransform->Position()) + CubeBoxCollider->Center();
  return !Physics::OverlapBox({center, cube.LocalScale() / 2.0f, ModeTransform->Rotation()}, OverlapBox_LayerMask)
              .empty();
}

}  // namespace kelvaro
