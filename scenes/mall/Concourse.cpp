/*
 * Lays the concourse floor as four strips round the atrium, once as colliders and once as painted
 * tiles. Both come from RoundTheAtrium, so what is seen and what is walked on agree. The light on
 * the tiles is worked out at their corners by LightFloor and stays in the mesh.
 */
#include <algorithm>
#include <array>

#include "game/Layers.h"
#include "scenes/mall/Chunk.h"
#include "scenes/mall/Fittings.h"
#include "scenes/mall/Parts.h"

namespace kelvaro {
namespace {

constexpr float BalconyDepth = 3;
constexpr float FloorGlow = 0.7f;

// The first two strips run the full width and own the corners; the other two fill the gap between
// them, so nothing overlaps. With an outer square from 0 to 20 and a hole from 8 to 12, the third
// covers x 0 to 8 and z 8 to 12. The atrium has to lie inside the concourse.
std::array<FloorArea, 4> RoundTheAtrium(const MallPlan& plan) {
  const FloorArea& outer = plan.Concourse;
  const FloorArea& hole = plan.Atrium;
  return {{{outer.Min, {outer.Max.x, hole.Min.y}},
           {{outer.Min.x, hole.Max.y}, outer.Max},
           {{outer.Min.x, hole.Min.y}, {hole.Min.x, hole.Max.y}},
           {{hole.Max.x, hole.Min.y}, {outer.Max.x, hole.Max.y}}}};
}

/// Brightest under the skylight; near a shop the polished floor takes on the colour of its front.
Color LightFloor(const MallPlan& plan, Color colour, Vec3 point) {
  constexpr float Reflection = 0.4f;
  for (const UnitPlan& unit : plan.Units) {
    // Into the unit's own space, where x runs along the shop front and z away from it.
    const Vec3 local = Yaw(-unit.Room.Place.Heading) * (point - unit.Room.Place.At);
    // For a front 8 m wide this is 0 up to 3 m from its middle, a half at 4 m and 1 from 5 m on.
    const float beside = glm::smoothstep(-1.0f, 1.0f, std::abs(local.x) - unit.Room.Width / 2);
    const float away = glm::smoothstep(0.0f, BalconyDepth, local.z);
    // The root lightens the colour: a channel of 0.25 becomes 0.5.
    colour = glm::mix(colour, glm::sqrt(unit.Room.Front), Reflection * (1 - beside) * (1 - away));
  }
  const Vec2 at{point.x, point.z};
  const Vec2 toWalls = glm::min(at - plan.Concourse.Min, plan.Concourse.Max - at);
  // Light rises from 0.92 at the outer edge to 1 at 6 m from it.
  return Shaded(colour, glm::mix(0.92f, 1.0f, glm::smoothstep(0.0f, 2 * BalconyDepth, std::min(toWalls.x, toWalls.y))));
}

}  // namespace

void BuildConcourse(ShopManager& service, const MallPlan& plan) {
  Node& node = service.GetNode();
  for (const FloorArea& area : RoundTheAtrium(plan)) AddFloor(node, area).Tag = Layers::FloorTag;
  // Fills the hole from 9 m below the floor to 9 m above.
  AddSolid(node, Layers::PlayerBarrier, plan.Atrium.Between(-BarrierHeight, BarrierHeight));
  service.DoorRoot = node.AddChild("DoorRoot", plan.Passage.Delivery);

  Chunk::Show(node, "Concourse", [&](Chunk& chunk) {
    chunk.Glow = FloorGlow;
    const auto lighting = [&](Color colour, Vec3 point) { return LightFloor(plan, colour, point); };
    for (const FloorArea& area : RoundTheAtrium(plan)) chunk.AddTiles(area, 0, plan.Floor, lighting);
  });
}

}  // namespace kelvaro
