/*
 * Reads shops.json and mall.json into the plan that the builders work from, and checks it on the
 * way so that they need not. MallPlan::Read goes first through the shops, then through the mall,
 * handing each part to the Read of its type. AllowOnly refuses misspelt keys, and Fail reports a
 * bad value at the place in the JSON where it stands. The code after a Fail counts on it not
 * returning. Models are held by pointer, so they have to outlive the plan.
 */
#include "scenes/mall/MallPlan.h"

#include <algorithm>
#include <span>

#include "engine/data/ContentFiles.h"

namespace kelvaro {
namespace {

// The upper bound for both the signing and the labour price of an escalator.
constexpr int MostGold = 1'000'000;
// In metres along either side. It also limits the mesh, as each tile is a face of its own: 10 by
// 10 m of the smallest tiles take 2500.
constexpr float SmallestTile = 0.2f;
constexpr float SmallestRoom = 2;
constexpr float LargestRoom = 40;
// The values from here on stand in for keys that a room leaves out.
constexpr float UsualPier = 1.1f;
constexpr float UsualLetterSize = 0.74f;
const Vec3 UsualLettersAt{-0.55f, 3.74f, 0.19f};

/// A model that the mall cannot be built without; `user` is blamed if it is missing.
const Model* Required(const std::string& name, const Json& user) {
  const Model* model = Models::Find(name);
  if (!model) user.Fail("needs a model named {}", name);
  return model;
}

// A path of n corners gives n - 1 runs, so one with a single corner gives none.
std::vector<RailingRun> ReadRailings(const Json& paths) {
  std::vector<RailingRun> runs;
  for (const Json& path : paths.Items()) {
    const auto corners = path.As<std::vector<Vec3>>();
    for (std::size_t i = 1; i < corners.size(); ++i) {
      const glm::bvec3 moves = glm::notEqual(corners[i - 1], corners[i]);
      // Equal flags mean that both x and z change, or neither: from (0, 0, 0) a run to (3, 0, 0)
      // passes, while (3, 0, 2) and a repeated corner fail.
      if (moves.y || moves.x == moves.z) path.Fail("expected level runs along x or z");
      runs.push_back({corners[i - 1], corners[i]});
    }
  }
  return runs;
}

// Pairs units with shops by ticking names off a list, so `plan.Shops` and `plan.OtherShops` must
// be filled before.
std::vector<UnitPlan> ReadUnits(const Json& list, const MallPlan& plan) {
  std::vector<std::string> unplaced;
  // The first shop is left out: it has no unit, and BuildMall makes the concourse of it. The list
  // must hold at least this one.
  for (const ShopTerms& shop : std::span(plan.Shops).subspan(1)) unplaced.push_back(shop.FileName);
  for (const ShopTerms& shop : plan.OtherShops) unplaced.push_back(shop.FileName);

  std::vector<UnitPlan> units;
  for (const Json& json : list.Items()) {
    json.AllowOnly({"shop", "room", "fence"});
    UnitPlan unit{json["shop"].As<std::string>(), json["room"].As<RoomPlan>(), Required("ForLeaseBoard", json)};
    // Nothing erased means that the name is unknown, belongs to the first shop or was used by an
    // earlier unit.
    if (std::erase(unplaced, unit.Shop) == 0) json["shop"].Fail("expected a shop of shops.json that has no unit yet");
    if (const Json fence = json["fence"]) unit.Fence = &Models::Read(fence);
    units.push_back(std::move(unit));
  }
  // With this check every other shop has its unit, which BuildMall relies on when it dereferences
  // what UnitOf returns.
  if (!unplaced.empty()) list.Fail("there is no unit for {}", unplaced.front());
  return units;
}

std::vector<ObjectPlan> ReadObjects(const Json& list, std::size_t shopCount) {
  std::vector<ObjectPlan> objects;
  for (const Json& json : list.Items()) {
    json.AllowOnly({"template", "shop", "at", "yaw", "stock"});
    // An index into `plan.Shops`, where 0 is the shop of the concourse; with five shops the last
    // is 4.
    const int shop = json["shop"].Between(0, static_cast<int>(shopCount) - 1);
    // The spot is read from the object itself, which is why "at" and "yaw" are among its allowed
    // keys.
    objects.push_back({json["template"], static_cast<std::size_t>(shop), json.As<Spot>(), json["stock"]});
  }
  return objects;
}

}  // namespace

// Picks its two keys out of a larger object, so it cannot call AllowOnly itself: that would refuse
// the keys round them. Without "yaw" the heading is 0.
Spot Spot::Read(const Json& json) {
  return {json["at"].As<Vec3>(), json["yaw"].Or(0.0f)};
}

// Four numbers: least x, least z, greatest x, greatest z. Equal edges are refused too, so an area
// is never empty.
FloorArea FloorArea::Read(const Json& json) {
  const auto edges = json.As<Vec4>();
  if (edges[0] >= edges[2] || edges[1] >= edges[3]) json.Fail("expected the least x and z before the greatest");
  return {{edges[0], edges[1]}, {edges[2], edges[3]}};
}

TilePattern TilePattern::Read(const Json& json) {
  json.AllowOnly({"tile", "colors"});
  TilePattern pattern{json["tile"].Or(Vec2(1)), {}};
  if (std::min(pattern.Tile.x, pattern.Tile.y) < SmallestTile) json["tile"].Fail("is too small");
  for (const Json& colour : json["colors"].Items()) pattern.Colours.push_back(Models::ReadColor(colour));
  // Chunk::AddTiles divides by the number of colours to choose one, so an empty list must not get
  // through.
  if (pattern.Colours.empty()) json["colors"].Fail("expected at least one colour");
  return pattern;
}

// The initialisers have to stay in the order in which RoomPlan declares its members, as C++
// demands.
RoomPlan RoomPlan::Read(const Json& json) {
  json.AllowOnly({"at", "yaw", "width", "depth", "pier", "floor", "front", "wall", "dado", "ceiling", "letters",
                  "lettersAt", "letterSize", "fitout", "overhangs"});
  RoomPlan room{.Place = json.As<Spot>(),
                .Width = json["width"].Between(SmallestRoom, LargestRoom),
                .Depth = json["depth"].Between(SmallestRoom, LargestRoom),
                .Pier = json["pier"].Or(UsualPier),
                .Floor = json["floor"].As<TilePattern>(),
                .Front = Models::ReadColor(json["front"]),
                .Wall = Models::ReadColor(json["wall"]),
                .Dado = Models::ReadColor(json["dado"]),
                .Ceiling = Models::ReadColor(json["ceiling"]),
                .Letters = Models::ReadColor(json["letters"]),
                .LettersAt = json["lettersAt"].Or(UsualLettersAt),
                .LetterSize = json["letterSize"].Or(UsualLetterSize),
                .Fitout = &Models::Read(json["fitout"])};
  // Checked on the finished room, because Opening is worked out from its members.
  if (room.Pier <= 0 || room.Opening() < 1) json["pier"].Fail("must leave an opening of at least a metre");
  if (const Json overhangs = json["overhangs"]) {
    for (const Json& box : overhangs.Items()) {
      const auto corners = box.As<std::vector<Vec3>>();
      // The count is tested first, so that a list of another length is never indexed. The least
      // corner must be below the greatest on all three axes, which rules out flat boxes.
      if (corners.size() != 2 || glm::any(glm::greaterThanEqual(corners[0], corners[1]))) {
        box.Fail("expected the least corner and then the greatest");
      }
      room.Overhangs.push_back({corners[0], corners[1]});
    }
  }
  if (room.LetterSize <= 0) json["letterSize"].Fail("must be above 0");
  return room;
}

// All escalators share three models, found by name, so these must be known to Models before the
// plan is read. Without "IsSigned" an escalator starts closed, behind its barrier.
EscalatorPlan EscalatorPlan::Read(const Json& json) {
  json.AllowOnly({"ShopNameLocalized", "IsSigned", "SignedGold", "LabourGold", "at", "yaw", "Spawns"});
  EscalatorPlan plan{.Name = json["ShopNameLocalized"].As<LocalizedText>(),
                     .IsSigned = json["IsSigned"].Or(false),
                     .SignedGold = json["SignedGold"].Between(0, MostGold),
                     .LabourGold = json["LabourGold"].Between(0, MostGold),
                     .Foot = json.As<Spot>(),
                     .Spawns = json["Spawns"].As<std::vector<Vec3>>(),
                     .Body = Required("Escalator", json),
                     .Steps = Required("EscalatorSteps", json),
                     .Barrier = Required("EscalatorBarrier", json)};
  if (plan.Spawns.empty()) json["Spawns"].Fail("expected at least one point");
  return plan;
}

// The delivery point becomes the DoorRoot of the concourse's shop.
PassagePlan PassagePlan::Read(const Json& json) {
  json.AllowOnly({"room", "delivery"});
  return {json["room"].As<RoomPlan>(), json["delivery"].As<Vec3>()};
}

PropPlan PropPlan::Read(const Json& json) {
  json.AllowOnly({"model", "at", "yaw", "solid"});
  PropPlan prop{&Models::Read(json["model"]), json.As<Spot>(), {}};
  // Without "solid" the prop keeps its empty value.
  if (const Json solid = json["solid"]) prop.Solid = solid.As<Vec3>();
  return prop;
}

LandingPlan LandingPlan::Read(const Json& json) {
  json.AllowOnly({"area", "height", "floor"});
  LandingPlan landing{json["area"].As<FloorArea>(), json["height"].As<float>(), {}};
  // The pattern is optional here, unlike that of a room or of the concourse.
  if (const Json floor = json["floor"]) landing.Floor = floor.As<TilePattern>();
  return landing;
}

MallPlan MallPlan::Load() {
  return Read(ContentFiles::Read("shops.json"), ContentFiles::Read("mall.json"));
}

// The shops come first because ReadUnits checks names against them and ReadObjects needs their
// number.
MallPlan MallPlan::Read(const Json& shops, const Json& mall) {
  MallPlan plan;
  ShopTerms::ReadLists(shops, plan.Shops, plan.OtherShops);

  mall.AllowOnly({"player", "concourse", "atrium", "floor", "units", "escalators", "passage", "landings", "railings",
                  "scenery", "props", "title", "objects"});
  plan.Player = mall["player"].As<Spot>();
  // A Spot has no pitch, so it is read separately from the same object.
  plan.PlayerPitch = mall["player"]["pitch"].Or(0.0f);
  plan.Concourse = mall["concourse"].As<FloorArea>();
  plan.Atrium = mall["atrium"].As<FloorArea>();
  plan.Floor = mall["floor"].As<TilePattern>();
  plan.Units = ReadUnits(mall["units"], plan);
  plan.Escalators = mall["escalators"].As<std::vector<EscalatorPlan>>();
  plan.Passage = mall["passage"].As<PassagePlan>();
  plan.Landings = mall["landings"].As<std::vector<LandingPlan>>();
  plan.Railings = ReadRailings(mall["railings"]);
  plan.Scenery = mall["scenery"].As<std::vector<PropPlan>>();
  plan.Props = mall["props"].As<std::vector<PropPlan>>();
  plan.Title = mall["title"].As<Spot>();
  plan.Objects = ReadObjects(mall["objects"], plan.Shops.size());
  // An empty list of escalators fails here as well.
  if (std::ranges::none_of(plan.Escalators, &EscalatorPlan::IsSigned)) mall["escalators"].Fail("none is open");
  return plan;
}

// Null for the first shop, which tells BuildMall to build the concourse. The pointer leads into
// Units, so it holds only while that list is unchanged.
const UnitPlan* MallPlan::UnitOf(const ShopTerms& shop) const {
  const auto unit = std::ranges::find(Units, shop.FileName, &UnitPlan::Shop);
  return unit == Units.end() ? nullptr : &*unit;
}

}  // namespace kelvaro
