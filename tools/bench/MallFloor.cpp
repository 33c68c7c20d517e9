/*
 * Builds a mall of plain boxes for measuring navigation without the game: two rows of five shops
 * face each other across a hall with benches. The constructor lays the floor, adds the obstacles,
 * and then sets up the path graph and runs one frame. Callers add more obstacles or advance the
 * world by one fixed time step per call.
 */
#include "tools/bench/MallFloor.h"

#include "engine/core/Engine.h"
#include "engine/core/Scenes.h"

namespace kelvaro::bench {
namespace {

constexpr int FloorLayer = 1;
constexpr float Width = 60;
constexpr float Depth = 45;
constexpr int ShopsPerSide = 5;
constexpr float ShopWidth = Width / ShopsPerSide;
constexpr float ShopDepth = 14;
constexpr float DoorWidth = 4;
constexpr float WallHeight = 4;
constexpr float WallThickness = 0.2f;
const Vec3 ShelfSize{2, 1.8f, 0.8f};
const Vec3 BenchSize{1.8f, 0.5f, 0.6f};

}  // namespace

MallFloor::MallFloor() {
  // Half of its 0.5 height, so the top of the floor lies at y = 0, where feet and random points
  // are.
  Node& floor = Scenes::Root().AddChild("Floor", {0, -0.25f, 0});
  floor.Layer = FloorLayer;
  floor.Add<BoxCollider>(Vec3(Width, 0.5f, Depth));

  for (int i = 0; i < ShopsPerSide; ++i) {
    // Centres the row on the origin: shops 12 wide stand at x = -24, -12, 0, 12 and 24.
    const float x = (static_cast<float>(i) + 0.5f) * ShopWidth - Width / 2;
    for (const float side : {-1.0f, 1.0f}) {
      // The door is 22.5 - 14 = 8.5 from the middle, and the shop reaches from there to the
      // floor's edge.
      AddShop({x, 0, side * (Depth / 2 - ShopDepth)}, side);
      AddObstacle({x, 0, side * 3}, BenchSize, side * 30);
    }
  }

  auto& graph = Scenes::Root().AddChild("Graph").Add<PathGraph>();
  graph.Area = Bounds::Around(Vec3(0), {Width, 14, Depth});
  graph.Walkable = MaskOf(FloorLayer);
  Step();
}

void MallFloor::Step() {
  _world.Frame(Time::FixedDelta);
}

BoxCollider& MallFloor::AddObstacle(Vec3 foot, Vec3 size, float yaw) {
  return Scenes::Root().AddChild("Obstacle", foot, Yaw(yaw)).Add<BoxCollider>(size, WorldUp * (size.y / 2));
}

// May fall inside a wall or a shelf, as obstacles are not looked at.
Vec3 MallFloor::RandomPoint() {
  return {Random::Range(-Width / 2, Width / 2), 0, Random::Range(-Depth / 2, Depth / 2)};
}

void MallFloor::AddShop(Vec3 door, float inward) {
  // (12 - 4) / 2 = 4 on each side of the door. Each piece is centred 4 from the door's middle, so
  // it covers 2 to 6 and leaves the doorway open.
  const float frontWidth = (ShopWidth - DoorWidth) / 2;
  for (const float side : {-1.0f, 1.0f}) {
    AddObstacle(door + WorldRight * (side * (DoorWidth + frontWidth) / 2), {frontWidth, WallHeight, WallThickness});
  }
  // Only the wall on the +x side is built; it also closes off the next shop in the row.
  AddObstacle(door + Vec3(ShopWidth, 0, inward * ShopDepth) / 2.0f, {WallThickness, WallHeight, ShopDepth});
  for (const float x : {-3.6f, 0.0f, 3.6f}) {
    for (const float z : {2.5f, 4.8f, 7.1f, 9.4f, 11.7f}) AddObstacle(door + Vec3(x, 0, inward * z), ShelfSize);
  }
}

}  // namespace kelvaro::bench
