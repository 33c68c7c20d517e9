/*
 * Moves a box whose centre lies in one of these rooms to a free spot on the floor beside it.
 * PutBack finds the rooms through the solids around the box's centre, and PutBeside tries the
 * points of one room in order of distance. The first fit ends both searches. The box is moved only
 * once a fit is known, so a false result leaves it where it was.
 */
#include "game/Scripts/Shop/BoxFreeRoom.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/physics/Physics.h"
#include "game/Layers.h"
#include "game/Scripts/SaveObjectClass/BoxRule.h"
#include "game/Scripts/SaveObjectClass/PackageBox.h"

namespace kelvaro {
namespace {

// Size of the probe at the box's centre: so small that a solid touching only the box's edge does
// not count.
constexpr float Hair = 1e-3f;
/// Points this much apart in height are on the same storey.
constexpr float SameStorey = 1;

}  // namespace

bool BoxFreeRoom::PutBack(PackageBox& box) {
  const TurnedBox body = box.GetNode().Get<BoxCollider>()->WorldBox();
  for (const Handle<BoxCollider>& solid : Physics::OverlapBox({body.Center, Vec3(Hair)}, MaskOf(Layers::KeepClear))) {
    const Node* room = solid->GetNode().Parent();
    // The solids are children of the room's node, so the component is looked up on the parent.
    // Other solids on the layer are skipped.
    const BoxFreeRoom* kept = room ? room->Get<BoxFreeRoom>() : nullptr;
    if (kept && kept->PutBeside(box)) return true;
  }
  return false;
}

bool BoxFreeRoom::PutBeside(PackageBox& box) const {
  const TurnedBox body = box.GetNode().Get<BoxCollider>()->WorldBox();
  // Its own storey is the one whose floor is nearest its height; the nearest point on it first.
  const auto height = [&](Vec3 point) { return std::abs(point.y - body.Center.y); };
  std::vector<Vec3> points;
  for (const Handle<Node>& point : Beside) points.push_back(point->Position());
  // The minimum below needs at least one point.
  if (points.empty()) return false;
  const float storey = height(std::ranges::min(points, {}, height));
  // With points 0.2, 0.9 and 4 away in height, the limit is 1.2 and the third is dropped.
  std::erase_if(points, [&](Vec3 point) { return height(point) > storey + SameStorey; });
  std::ranges::sort(points, {}, [&](Vec3 point) { return glm::length(Flat(point - body.Center)); });

  const Quat turn = Yaw(YawOf(GetNode().Forward()));
  const std::array<PackageBox*, 1> self{&box};
  for (const Vec3 point : points) {
    const std::optional<Vec3> place = BoxRule::NearestFit(body.HalfExtents, point, turn, self);
    if (!place) continue;
    box.GetNode().SetPosition(*place);
    box.GetNode().SetRotation(turn);
    return true;
  }
  return false;
}

}  // namespace kelvaro
