#include "game/Layers.h"
#include "game/Scripts/Interact/InteractItem.h"
#include "scenes/mall/Chunk.h"
#include "scenes/mall/Fittings.h"
#include "scenes/mall/Parts.h"
#include "scenes/mall/Room.h"

namespace kelvaro {
namespace {

const Vec3 DoorStep{0, 0, 1.1f};
/// The way in, and the place before it where the courier leaves boxes.
const FloorArea Doorway{{-1.25f, -1.25f}, {1.25f, 2}};
/// The door runs inside the front, so that the storey above hides it as it rises.
const Vec3 DoorTrack{0, 0, -0.23f};
const Vec3 BoardAt{0, 1.6f, 0.06f};
constexpr float BoardLetterSize = 0.38f;
constexpr float DoorGlow = 0.65f;

/// Slats up to the waist, and a grille above them through which the shop shows.
void PaintShutter(Chunk& chunk, const RoomPlan& room) {
  constexpr int Slats = 4;
  constexpr float SlatHeight = 0.17f;
  constexpr float BarSpacing = 0.65f;
  constexpr float Bar = 0.022f;
  const float half = room.Opening() / 2;
  const Color metal = glm::mix(room.Front, Color(1), 0.55f);
  for (int slat = 0; slat < Slats; ++slat) {
    const float y = static_cast<float>(slat) * SlatHeight;
    chunk.AddUpright({half, y, 0}, {-half, y, 0}, SlatHeight, Shaded(metal, 0.8f), metal);
  }
  const float sill = Slats * SlatHeight;
  for (const float y : {sill, OpeningHeight - 0.6f}) chunk.AddBox({{-half, y, -Bar}, {half, y + 0.06f, Bar}}, metal);

  const auto gaps = static_cast<int>(std::lround(room.Opening() / BarSpacing));
  for (int bar = 1; bar < gaps; ++bar) {
    const float x = glm::mix(-half, half, static_cast<float>(bar) / static_cast<float>(gaps));
    chunk.AddBox({{x - Bar, sill, -Bar}, {x + Bar, OpeningHeight, Bar}}, metal);
  }
}

void AddDoor(ShopManager& shop, const UnitPlan& unit, Node& room) {
  // A door of this name sinks into the floor; any other rises.
  Node& door = room.AddChild(unit.Fence ? "Mode" : "Shutter", DoorTrack);
  door.Layer = Layers::Wall;
  const Vec3 size{unit.Room.Opening(), BarrierHeight, FrontThickness / 2};
  const Bounds closed = door.Add<BoxCollider>(size, WorldUp * (size.y / 2)).WorldBounds();
  Chunk::Show(door, unit.Shop + "Door", [&](Chunk& chunk) {
    chunk.Glow = DoorGlow;
    chunk.AddModel(*unit.ForLeaseBoard, {BoardAt});
    unit.Fence ? chunk.AddModel(*unit.Fence) : PaintShutter(chunk, unit.Room);
  });
  AddLettering(door, {BoardAt + WorldForward * 0.045f}, Localization::Get("Mall.ForLease"), BoardLetterSize,
               Color(0.73f, 0.29f, 0.28f, 1));
  auto& lease = door.Add<InteractItem>();
  lease.InteractSprite_1 = Sprite::Emoji("📝");
  lease.InteractEvent_1.Add(&shop, &ShopManager::Signed);
  door.SetActive(!shop.IsSigned);
  shop.Door = door;

  auto& patch = room.AddChild("DoorPatch", DoorTrack).Add<GraphUpdateScene>();
  patch.Area = closed;
  shop.DoorGraphUpdateScene = patch;
}

}  // namespace

void BuildShopUnit(ShopManager& shop, const UnitPlan& unit, ShopManager& floorOwner) {
  Node& room = shop.GetNode();
  BuildRoom(room, unit.Room, unit.Shop, shop.ShopNameLocalized.Get());
  shop.Floor = AddRoomFloor(floorOwner.GetNode(), unit.Room);
  shop.Floor->Tag = Layers::FloorTag;
  KeepClear(room, Doorway);
  shop.DoorRoot = room.AddChild("DoorRoot", DoorStep);
  AddDoor(shop, unit, room);
}

}  // namespace kelvaro
