#include "game/Scripts/SaveObjectClass/PackageBox.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "game/Layers.h"
#include "game/Scripts/Interact/InteractPlayer.h"
#include "game/Scripts/Manager/GameManager.h"
#include "game/Scripts/SaveObjectClass/BoxRule.h"
#include "game/Scripts/SaveObjectClass/Player.h"
#include "game/Scripts/Shop/BoxFreeRoom.h"
#include "game/Scripts/Shop/PassageWay.h"

namespace kelvaro {
namespace {

constexpr float FallCheckInterval = 1;
constexpr float LostHeight = -10;
/// A box lost out of the store comes back where the courier leaves deliveries, off the customers' ways and where the
/// player looks for boxes; this one where there is no courier.
const Vec3 ReturnPoint{0, 0, -6};
constexpr float RetryInterval = 5;
/// With no room there, a lost box drops from this high, to be seen to when it comes to rest.
constexpr float DropHeight = 1;
/// How far above and below a box what it stands on, or bears, is looked for.
constexpr float Reach = 0.02f;
constexpr std::size_t TallestPile = 8;

Vec3 Middle(const PackageBox& box) {
  return box.GetNode().Get<BoxCollider>()->WorldBox().Center;
}

Vec3 LostBoxReturn() {
  const Handle<PassageWay> passage = PassageWay::Instance;
  return passage && passage->CourierPoint_Shop ? passage->CourierPoint_Shop->Position() : ReturnPoint;
}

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

void PackageBox::OnStart() {
  SaveObjectClass::OnStart();
  Settle();
}

void PackageBox::Update() {
  time += Time::Delta();
  _untilRetry -= Time::Delta();
  if (_misplaced && _untilRetry <= 0) Settle();
  if (time <= FallCheckInterval) return;
  time = 0;
  if (Position().y > LostHeight) return;
  // Lost, it lands as one put down, so it comes to rest and is seen to as any other.
  if (!MoveToNearestFit(LostBoxReturn())) GetNode().SetPosition(LostBoxReturn() + WorldUp * DropHeight);
}

void PackageBox::Settle() {
  const std::array<PackageBox*, 1> self{this};
  _misplaced = !BoxRule::Fits(Body(), self) && !BoxFreeRoom::PutBack(*this) && !MoveToNearestFit(Position());
  if (_misplaced) _untilRetry = RetryInterval;
}

bool PackageBox::MoveToNearestFit(Vec3 wanted) {
  const TurnedBox body = Body();
  const Quat turn = BoxRule::LevelTurn(body);
  const std::array<PackageBox*, 1> self{this};
  const std::optional<Vec3> place = BoxRule::NearestFit(body.HalfExtents, wanted, turn, self);
  if (!place) return false;
  GetNode().SetPosition(*place);
  GetNode().SetRotation(turn);
  return true;
}

TurnedBox PackageBox::Body() const {
  return GetNode().Get<BoxCollider>()->WorldBox();
}

void PackageBox::FixedUpdate() {
  // Only a box that moves can come off a pile, or onto one; one that falls off is in the way as soon as it moves.
  const Vec3 position = Position();
  if (std::exchange(_lastPosition, position) != position) _PathObstacle->Minded = !IsOnABox();
}

bool PackageBox::IsOnABox() const {
  return BoxRule::RestsOnBoxes(Body());
}

std::vector<PackageBox*> PackageBox::Pile() {
  std::vector<PackageBox*> pile{this};
  while (pile.size() < TallestPile) {
    const PackageBox& top = *pile.back();
    const float halfHeight = top.GetNode().Get<BoxCollider>()->WorldBox().HalfExtents.y;
    const auto above = Physics::Raycast(Middle(top), WorldUp, halfHeight + Reach, MaskOf(Layers::Box));
    PackageBox* next = above ? above->Get<PackageBox>() : nullptr;
    if (!next || std::ranges::find(pile, next) != pile.end()) break;
    pile.push_back(next);
  }
  return pile;
}

void PackageBox::Shove(Vec3 shove) {
  if (IsOnABox()) return;
  const std::vector<PackageBox*> pile = Pile();
  for (const PackageBox* box : pile) {
    if (!BoxRule::MayMove(box->Body(), shove, pile)) return;
  }
  // Borne by the same floor, a pile at rest stays at rest and costs the simulation nothing.
  for (PackageBox* box : pile) {
    if (RigidBody* body = box->GetNode().Get<RigidBody>()) {
      body->Slide(shove);
    } else {
      box->GetNode().SetPosition(box->Position() + shove);
    }
  }
}

}  // namespace kelvaro
