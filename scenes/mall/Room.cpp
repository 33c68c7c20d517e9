/*
 * Paints a room's shell into a single chunk and adds the colliders, sign and floor that go with
 * it. All measures are in the room's own space, where the front lies at z = 0 and the back at
 * -Depth. Painting and colliders are separate passes over the same RoomPlan, so a change to a
 * wall's position has to be made in both. PaintRoom sets the chunk's glow before each group of
 * surfaces, which makes the order of its calls matter.
 */
#include "scenes/mall/Room.h"

#include <algorithm>

#include "game/Layers.h"
#include "scenes/mall/Chunk.h"
#include "scenes/mall/Fittings.h"

namespace kelvaro {
namespace {

constexpr float WallThickness = 0.15f;
constexpr float CeilingHeight = 4;
constexpr float FrontHeight = 4.4f;
constexpr float SkirtingHeight = 0.14f;
constexpr float DadoHeight = 1.05f;
constexpr float RailHeight = 0.08f;
constexpr float CorniceHeight = 0.2f;
/// How far from a wall the light begins to fall off.
constexpr float CornerShade = 1.2f;
constexpr float LampSpacing = 3;
constexpr float LampRadius = 0.5f;

// The shops are lit by their own lamps, whichever way they face.
constexpr float WallGlow = 0.8f;
constexpr float FitoutGlow = 0.62f;

const Color White{1};

// The floor rectangle between the inner faces of the walls. A room 8 wide and 6 deep gives x from
// -3.85 to 3.85 and z from -5.85 to -0.3.
FloorArea Inside(const RoomPlan& room) {
  const float half = room.Width / 2 - WallThickness;
  return {{-half, WallThickness - room.Depth}, {half, -FrontThickness}};
}

/// Paints a stretch of wall in bands from the floor up. `left` and `right` are the light at its two ends.
void PaintBands(Chunk& chunk, const RoomPlan& room, Vec3 from, Vec3 to, float left, float right) {
  // The direction of travel decides which side is painted: going towards -z gives a normal of -x.
  // Swapping `from` and `to` would turn the wall's face outwards.
  const Vec3 normal = glm::normalize(glm::cross(WorldUp, to - from));
  float base = 0;
  const auto band = [&](float top, Color below, Color above) {
    chunk.AddFace({{{from + WorldUp * base, Shaded(below, left)},
                    {to + WorldUp * base, Shaded(below, right)},
                    {to + WorldUp * top, Shaded(above, right)},
                    {from + WorldUp * top, Shaded(above, left)}}},
                  normal);
    // The next band starts where this one ends, so the calls below must go upwards. Their edges
    // lie at 0.14, 1.05, 1.13, 3.8 and 4.
    base = top;
  };
  band(SkirtingHeight, Shaded(room.Dado, 0.72f), Shaded(room.Dado, 0.78f));
  band(DadoHeight, Shaded(room.Dado, 0.92f), room.Dado);
  band(DadoHeight + RailHeight, room.Ceiling, room.Ceiling);
  band(CeilingHeight - CorniceHeight, Shaded(room.Wall, 0.95f), room.Wall);
  band(CeilingHeight, room.Dado, Shaded(room.Dado, 0.9f));
}

// Splits the wall in three, so that only the 1.2 next to each corner darkens, down to 0.88. The
// wall must be longer than 2.4, or the middle stretch would run backwards and face the other way.
void PaintWall(Chunk& chunk, const RoomPlan& room, Vec3 from, Vec3 to) {
  constexpr float InCorner = 0.88f;
  const Vec3 inset = glm::normalize(to - from) * CornerShade;
  PaintBands(chunk, room, from, from + inset, InCorner, 1);
  PaintBands(chunk, room, from + inset, to - inset, 1, 1);
  PaintBands(chunk, room, to - inset, to, 1, InCorner);
}

void PaintCeiling(Chunk& chunk, const RoomPlan& room) {
  const auto panel = [&](Vec2 min, Vec2 max, float drop, Color colour) {
    const float y = CeilingHeight - drop;
    chunk.AddFace({{{{min.x, y, min.y}, colour},
                    {{max.x, y, min.y}, colour},
                    {{max.x, y, max.y}, colour},
                    {{min.x, y, max.y}, colour}}},
                  -WorldUp);
  };
  const FloorArea inside = Inside(room);
  // One lamp for about every 3 of width and depth, and at least one each way. A room 8 by 6 gets
  // round(2.67) = 3 by 2, each in the middle of an equal cell.
  const Vec2 lamps = glm::max(glm::round(Vec2(room.Width, room.Depth) / LampSpacing), 1.0f);
  chunk.Glow = 1;
  for (int i = 0; i < static_cast<int>(lamps.x); ++i) {
    for (int j = 0; j < static_cast<int>(lamps.y); ++j) {
      const Vec2 at = glm::mix(inside.Min, inside.Max, (Vec2(i, j) + 0.5f) / lamps);
      // The lamp hangs 0.02 below the ceiling and its rim 0.01, so the three surfaces never share
      // a plane. The rim reaches 0.58 from the centre against the lamp's 0.5 and shows as a border
      // of 0.08.
      panel(at - LampRadius, at + LampRadius, 0.02f, White);
      panel(at - LampRadius * 1.16f, at + LampRadius * 1.16f, 0.01f, room.Dado);
    }
  }
  panel(inside.Min, inside.Max, 0, Shaded(glm::mix(room.Ceiling, room.Wall, 0.5f), 0.93f));
}

void PaintFront(Chunk& chunk, const RoomPlan& room) {
  constexpr float PlinthHeight = 0.5f;
  constexpr float Frame = 0.1f;
  const float half = room.Width / 2;
  const float open = room.Opening() / 2;
  // Negating x swaps the least and the greatest, so they change places to keep the box in order: 3
  // to 4 becomes -4 to -3.
  const auto mirrored = [&](Vec3 min, Vec3 max, Color colour) {
    chunk.AddBox({min, max}, colour);
    chunk.AddBox({{-max.x, min.y, min.z}, {-min.x, max.y, max.z}}, colour);
  };
  // The post, trim and plinth each stand a little proud of the pier behind them, which keeps their
  // faces from coinciding with its own.
  mirrored({half - Frame, 0, -Frame}, {half, FrontHeight, Frame / 2}, White);
  mirrored({open - 0.03f, PlinthHeight, -FrontThickness - 0.01f}, {open + Frame, OpeningHeight, -Frame}, room.Ceiling);
  mirrored({open - 0.04f, 0, -FrontThickness - 0.02f}, {half, PlinthHeight, 0.03f}, Shaded(room.Front, 0.8f));
  mirrored({open, PlinthHeight, -FrontThickness}, {half, OpeningHeight, 0}, room.Front);
  chunk.AddBox({{-half, OpeningHeight, -FrontThickness}, {half, FrontHeight, 0}}, room.Front);
}

void PaintFloor(Chunk& chunk, const RoomPlan& room) {
  const FloorArea inside = Inside(room);
  // The tiles run on to z = 0, under the thickness of the front, so that the opening has a floor.
  // Shade is measured to the side and back walls only: 0.6 from the nearest is halfway through the
  // smoothstep and gives 0.93.
  chunk.AddTiles({inside.Min, {inside.Max.x, 0}}, 0, room.Floor, [&](Color colour, Vec3 point) {
    const float toWall = std::min(inside.Max.x - std::abs(point.x), point.z - inside.Min.y);
    return Shaded(colour, glm::mix(0.86f, 1.0f, glm::smoothstep(0.0f, CornerShade, toWall)));
  });
}

/// Nearer things first, so that what they hide is not shaded.
void PaintRoom(Chunk& chunk, const RoomPlan& room) {
  chunk.Glow = FitoutGlow;
  // The plan must have a fitout by now, as there is no check for null.
  chunk.AddModel(*room.Fitout);
  PaintFront(chunk, room);

  chunk.Glow = WallGlow;
  const Bounds in = Inside(room).Between(0, 0);
  // Right, back, then left: going round in this direction turns all three normals into the room.
  PaintWall(chunk, room, in.Max, {in.Max.x, 0, in.Min.z});
  PaintWall(chunk, room, {in.Max.x, 0, in.Min.z}, in.Min);
  PaintWall(chunk, room, in.Min, {in.Min.x, 0, in.Max.z});
  PaintFloor(chunk, room);
  // Raises the chunk's glow to 1 and leaves it there, so walls or floor painted after it would
  // lose WallGlow.
  PaintCeiling(chunk, room);
}

void AddWalls(Node& node, const RoomPlan& room) {
  const float half = room.Width / 2;
  const float open = room.Opening() / 2;
  const auto wall = [&](FloorArea area) { AddSolid(node, Layers::Wall, area.Between(0, BarrierHeight)); };
  // This box straddles the back line, and its inner face matches the painted wall. The two front
  // boxes below leave the opening free between them.
  wall({{-half, -room.Depth - WallThickness}, {half, WallThickness - room.Depth}});
  wall({{-half, -room.Depth}, {WallThickness - half, 0}});
  wall({{half - WallThickness, -room.Depth}, {half, 0}});
  wall({{-half, -FrontThickness}, {-open, 0}});
  wall({{open, -FrontThickness}, {half, 0}});
  AddSolid(node, Layers::PlayerBarrier, {{-half, CeilingHeight, -room.Depth}, {half, BarrierHeight, 0}});
  for (const Bounds& box : room.Overhangs) {
    AddSolid(node, Layers::Overhang, box);
    AddSolid(node, Layers::Overhang, {{-box.Max.x, box.Min.y, box.Min.z}, {-box.Min.x, box.Max.y, box.Max.z}});
  }
}

}  // namespace

void BuildRoom(Node& node, const RoomPlan& room, const std::string& name, const std::string& sign) {
  Chunk::Show(node, name, [&](Chunk& chunk) { PaintRoom(chunk, room); });
  AddWalls(node, room);
  AddLettering(node, {room.LettersAt}, sign, room.LetterSize, room.Letters);
}

Node& AddRoomFloor(Node& owner, const RoomPlan& room) {
  Node& floor = AddFloor(owner, {{-room.Width / 2, -room.Depth}, {room.Width / 2, 0}});
  // The place is applied to the floor itself rather than relative to `owner`, which may stand
  // elsewhere. It meets the painted room only where the room's place is also its place in the
  // world.
  floor.SetPosition(room.Place.At);
  floor.SetRotation(Yaw(room.Place.Heading));
  return floor;
}

}  // namespace kelvaro
