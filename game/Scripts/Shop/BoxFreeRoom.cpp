#include "game/Scripts/Shop/BoxFreeRoom.h"

#include <algorithm>
#include <array>

#include "engine/physics/Physics.h"
#include "game/Layers.h"
#include "game/Scripts/SaveObjectClass/PackageBox.h"

namespace kelvaro {
namespace {

/// How far round a point beside the room a free place is looked for, and in what steps.
constexpr float Spacing = 0.6f;
constexpr int Rings = 4;
constexpr int PlacesPerRing = 8;
/// A box is set down this far above the floor, so that it lands as one put down by hand.
constexpr float Lift = 0.01f;
/// How far above and below a point beside the room its floor is looked for.
constexpr float FloorReach = 0.5f;
constexpr float Hair = 1e-3f;

constexpr LayerMask InTheWay = Layers::StopsBoxes | MaskOf(Layers::KeepClear);

}  // namespace

bool BoxFreeRoom::PutBack(PackageBox& box) {
  const TurnedBox body = box.GetNode().Get<BoxCollider>()->WorldBox();
  for (const Handle<BoxCollider>& collider : Physics::OverlapBox({body.Center, Vec3(Hair)}, MaskOf(Layers::Marker))) {
    const BoxFreeRoom* room = collider->GetNode().Get<BoxFreeRoom>();
    const std::optional<Vec3> place = room ? room->FreePlace(box) : std::nullopt;
    if (!place) continue;
    box.GetNode().SetPosition(*place);
    box.GetNode().SetRotation(Yaw(YawOf(room->GetNode().Forward())));
    return true;
  }
  return false;
}

std::optional<Vec3> BoxFreeRoom::FreePlace(const PackageBox& box) const {
  const Vec3 halfExtents = box.GetNode().Get<BoxCollider>()->WorldBox().HalfExtents;
  const Quat turn = Yaw(YawOf(GetNode().Forward()));
  std::vector<Vec3> points;
  for (const Handle<Node>& point : Beside) points.push_back(point->Position());
  std::ranges::sort(points, {}, [&](Vec3 point) { return glm::distance(point, box.Position()); });

  for (int ring = 0; ring < Rings; ++ring) {
    for (const Vec3 point : points) {
      for (int i = 0; i < (ring == 0 ? 1 : PlacesPerRing); ++i) {
        const Vec3 spot = point + Yaw(360.0f * static_cast<float>(i) / PlacesPerRing) * WorldForward * (Spacing * ring);
        const auto floor = Physics::Raycast(spot + WorldUp * FloorReach, -WorldUp, 2 * FloorReach, Layers::Ground);
        if (!floor || floor->Collider->GetNode().Layer != Layers::Floor) continue;
        const Vec3 foot = floor->Point + WorldUp * Lift;
        if (Physics::OverlapBox({foot + WorldUp * (halfExtents.y + Lift), halfExtents, turn}, InTheWay).empty()) {
          return foot;
        }
      }
    }
  }
  return std::nullopt;
}

}  // namespace kelvaro
