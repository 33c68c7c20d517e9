#include "game/Scripts/Shop/BoxFreeRoom.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "engine/physics/Physics.h"
#include "game/Layers.h"
#include "game/Scripts/SaveObjectClass/BoxRule.h"
#include "game/Scripts/SaveObjectClass/PackageBox.h"

namespace kelvaro {
namespace {

constexpr float Hair = 1e-3f;

}  // namespace

bool BoxFreeRoom::PutBack(PackageBox& box) {
  const TurnedBox body = box.GetNode().Get<BoxCollider>()->WorldBox();
  for (const Handle<BoxCollider>& solid : Physics::OverlapBox({body.Center, Vec3(Hair)}, MaskOf(Layers::KeepClear))) {
    const Node* room = solid->GetNode().Parent();
    const BoxFreeRoom* kept = room ? room->Get<BoxFreeRoom>() : nullptr;
    if (kept && kept->PutBeside(box)) return true;
  }
  return false;
}

bool BoxFreeRoom::PutBeside(PackageBox& box) const {
  const TurnedBox body = box.GetNode().Get<BoxCollider>()->WorldBox();
  std::vector<Vec3> points;
  for (const Handle<Node>& point : Beside) points.push_back(point->Position());
  // Its own storey first: the one whose floor is nearest its height, in whole metres, then the nearest point on it.
  std::ranges::sort(points, {}, [&](Vec3 point) {
    return std::pair{std::round(std::abs(point.y - body.Center.y)), glm::length(Flat(point - body.Center))};
  });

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
