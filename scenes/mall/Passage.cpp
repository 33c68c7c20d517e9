/*
 * Builds the staff passage: a room with its floor, the areas kept clear, and the points that its
 * PassageWay component refers to. The door points and one courier point are children of the room
 * node and so are given in room space, while the delivery point hangs from the outer node.
 */
#include "game/Layers.h"
#include "game/Scripts/Shop/PassageWay.h"
#include "scenes/mall/Fittings.h"
#include "scenes/mall/Parts.h"
#include "scenes/mall/Room.h"

namespace kelvaro {
namespace {

constexpr float DeliveryRadius = 1.25f;
/// The courier waits this far from the back wall, before the racks.
constexpr float WaitingInset = 1.6f;
const Vec3 InsideDoor{0, 0, -1};
const Vec3 OutsideDoor{0, 0, 1.2f};

}  // namespace

void BuildPassage(Node& parent, const PassagePlan& plan) {
  Node& node = parent.AddChild("PassageWay");
  Node& room = plan.Room.Place.AddTo(node, "Room");
  BuildRoom(room, plan.Room, "Passage", Localization::Get("Mall.StaffOnly"));
  AddRoomFloor(node, plan.Room);
  const float half = plan.Room.Width / 2;
  AddSolid(room, Layers::PlayerBarrier, {{-half, 0, -plan.Room.Depth}, {half, BarrierHeight, 0}});
  // Covers the full width before the front, out to z = 1.2 + 1 = 2.2, so the outside point at 1.2
  // lies within it.
  KeepClear(room, {{-half, 0}, {half, OutsideDoor.z + 1}});

  Node& delivery = node.AddChild("CourierPoint_Shop", plan.Delivery);
  KeepClear(delivery, {Vec2(-DeliveryRadius), Vec2(DeliveryRadius)}, Layers::Delivery);

  auto& passage = node.Add<PassageWay>();
  // Each door node serves both directions, so moving one changes where entering and leaving take
  // place.
  passage.EnterPoint_1 = passage.ExitPoint_2 = room.AddChild("InsideDoor", InsideDoor);
  passage.EnterPoint_2 = passage.ExitPoint_1 = room.AddChild("OutsideDoor", OutsideDoor);
  passage.CourierPoint_Root = room.AddChild("CourierPoint_Root", {0, 0, WaitingInset - plan.Room.Depth});
  passage.CourierPoint_Shop = delivery;
}

}  // namespace kelvaro
