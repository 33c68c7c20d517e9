#include <fmt/format.h>

#include "game/Scripts/SaveObjectClass/JanitorCart.h"
#include "game/Scripts/SaveObjectClass/LockerRoom.h"
#include "game/Scripts/SaveObjectClass/RestockingMachine.h"
#include "scenes/facilities/FacilityFamilies.h"
#include "scenes/facilities/FacilityPictures.h"

namespace kelvaro {
namespace {

/// The player cannot move these facilities, so nothing may be placed where their users stand or go in.
const Vec3 KeptClear{0.8f, 1, 0.8f};
constexpr float BoothWall = 0.1f;
/// How far the sign trigger of a closed-off room stands out in front of it.
constexpr float BarrierDepth = 0.25f;

void WireStation(FacilityKit& kit, StockClerkClass& station, int layer) {
  InteractItem& buttons = kit.MakeSolid(layer);
  buttons.InteractSprite_1 = FacilityPictures::Hire;
  buttons.InteractEvent_1.Add(&station, &StockClerkClass::Signed);

  station.Name = kit.Fields["Name"].As<LocalizedText>();
  station.SpawnPoint = kit.AddStand(kit.Fields["Stand"]);
  station.facingPoint = FacilityKit::AddFacing(*station.SpawnPoint);
  AddBlock(*station.SpawnPoint, "KeepClear", Layers::KeepClear, KeptClear);
  for (const Json& field : kit.Fields["Staff"].Items()) {
    const auto title = field.As<std::string>();
    const auto* staff = kit.Catalogue.Find<StockClerk_CharacterItem>(title);
    if (!staff) field.Fail("there is no staff member \"{}\"", title);
    station.StockClerkClasseList.push_back(staff);
  }
}

/// Three walls, open to the front for customers alone.
void AddBooth(Node& root, Vec3 size) {
  const Vec3 side{BoothWall, size.y, size.z};
  const Vec3 toSide = WorldRight * (size.x - BoothWall) / 2.0f;
  AddBlock(root, "Wall", Layers::Facility, side, toSide);
  AddBlock(root, "Wall", Layers::Facility, side, -toSide);
  AddBlock(root, "Wall", Layers::Facility, {size.x, size.y, BoothWall}, -WorldForward * (size.z - BoothWall) / 2.0f);
  AddBlock(root, "Inside", Layers::PlayerBarrier, size);
  AddBlock(root, "KeepClear", Layers::KeepClear, {size.x, KeptClear.y, KeptClear.z},
           WorldForward * (size.z + KeptClear.z) / 2.0f);
}

/// The trigger lies under the barrier's model, so it goes when that does: on signing, and on loading a signed room.
void AddAccess(FacilityKit& kit, LockerRoom& room) {
  auto& access = kit.Root.Add<Escalator>();
  access.ShopNameLocalized = kit.Fields["Name"].As<LocalizedText>();
  access.SignedGold = kit.Fields.AtLeast("SignedGold", 0);
  access.LabourGold = kit.Fields.AtLeast("LabourGold", 0);
  access.Mode = room.Mode;
  access.OnSignedEvent.Add(&room, &LockerRoom::Open);
  room._Escalator = access;

  const Vec3 front = WorldForward * (kit.Solid.z + BarrierDepth) / 2.0f;
  Node& trigger = AddBlock(*room.Mode, "Trigger", Layers::Trigger, {kit.Solid.x, kit.Solid.y, BarrierDepth}, front);
  InteractItem& buttons = kit.MakeInteractive(trigger);
  buttons.InteractSprite_1 = FacilityPictures::Unlock;
  buttons.InteractEvent_1.Add(&access, &Escalator::Signed);
}

}  // namespace

void WireJanitorCart(FacilityKit& kit) {
  auto& cart = kit.AddClass<JanitorCart>();
  cart._Outline = kit.Highlight;
  WireStation(kit, cart, Layers::Cart);
}

void WireStaffStation(FacilityKit& kit) {
  WireStation(kit, kit.AddClass<RestockingMachine>(), Layers::Facility);
}

void WireChangingRoom(FacilityKit& kit) {
  auto& room = kit.AddClass<LockerRoom>();
  room.InteractivePoint = kit.AddStand(kit.Fields["Stand"]);
  room.Mode = kit.AddModel("Mode");
  room.Door_1 = kit.AddModel("Door_1");
  room.Door_2 = kit.AddModel("Door_2");
  room.Close();
  AddBooth(kit.Root, kit.Solid);
  AddAccess(kit, room);
}

}  // namespace kelvaro
