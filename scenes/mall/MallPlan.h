// The mall's floor plan as mall.json gives it: where everything stands, and what it looks like.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/data/Localization.h"
#include "engine/graphics/Model.h"
#include "scenes/mall/ShopTerms.h"

namespace kelvaro {

/// A place and a heading, written as "at" and "yaw".
struct Spot {
  Vec3 At{0};
  float Heading = 0;

  static Spot Read(const Json& json);
  Vec3 ToWorld(Vec3 local) const { return At + Yaw(Heading) * local; }
  Node& AddTo(Node& parent, std::string name) const { return parent.AddChild(std::move(name), At, Yaw(Heading)); }
};

/// A level rectangle, written as its least x and z and its greatest x and z.
struct FloorArea {
  Vec2 Min{0};
  Vec2 Max{0};

  static FloorArea Read(const Json& json);
  Bounds Between(float bottom, float top) const { return {{Min.x, bottom, Min.y}, {Max.x, top, Max.y}}; }
};

struct TilePattern {
  Vec2 Tile{1};
  /// Taken in turn along a row.
  std::vector<Color> Colours;

  static TilePattern Read(const Json& json);
};

/// A room off the concourse. Its own space has the origin in the middle of the front, and +z pointing out.
struct RoomPlan {
  Spot Place;
  float Width = 0;
  float Depth = 0;
  /// The width of the wall on either side of the opening.
  float Pier = 0;
  TilePattern Floor;
  Color Front{1};
  Color Wall{1};
  Color Dado{1};
  Color Ceiling{1};
  Color Letters{1};
  /// The middle and the height of the name on its sign.
  Vec3 LettersAt{0};
  float LetterSize = 0;
  /// The sign, the lamps and all else that decorates it.
  const Model* Fitout = nullptr;
  /// The room round what the fitout hangs where the player walks, such as a drape in the opening; each also stands
  /// mirrored across the middle, as the front does.
  std::vector<Bounds> Overhangs;

  static RoomPlan Read(const Json& json);
  float Opening() const { return Width - 2 * Pier; }
};

struct UnitPlan {
  std::string Shop;
  RoomPlan Room;
  const Model* ForLeaseBoard = nullptr;
  /// Closes it in place of a shutter.
  const Model* Fence = nullptr;
};

struct EscalatorPlan {
  LocalizedText Name;
  bool IsSigned = false;
  int SignedGold = 0;
  int LabourGold = 0;
  /// Its lower end, facing up the slope.
  Spot Foot;
  std::vector<Vec3> Spawns;
  const Model* Body = nullptr;
  const Model* Steps = nullptr;
  const Model* Barrier = nullptr;

  static EscalatorPlan Read(const Json& json);
};

struct PassagePlan {
  RoomPlan Room;
  Vec3 Delivery{0};

  static PassagePlan Read(const Json& json);
};

struct PropPlan {
  const Model* Shape = nullptr;
  Spot Place;
  /// The size of the box that it blocks, if anybody can reach it.
  std::optional<Vec3> Solid;

  static PropPlan Read(const Json& json);
};

/// A floor of another storey, where customers come from.
struct LandingPlan {
  FloorArea Area;
  float Height = 0;
  /// Left out where a model shows the floor.
  std::optional<TilePattern> Floor;

  static LandingPlan Read(const Json& json);
};

/// Level, and along x or z.
struct RailingRun {
  Vec3 From{0};
  Vec3 To{0};
};

/// Something that a new game starts with, in its shop's own space.
struct ObjectPlan {
  Json Template;
  std::size_t Shop = 0;
  Spot Place;
  /// For a shelf, the `goods` and `units` in its first slots.
  Json Stock;
};

struct MallPlan {
  std::vector<ShopTerms> Shops;
  std::vector<ShopTerms> OtherShops;
  Spot Player;
  /// Negative looks up.
  float PlayerPitch = 0;
  FloorArea Concourse;
  FloorArea Atrium;
  TilePattern Floor;
  std::vector<UnitPlan> Units;
  std::vector<EscalatorPlan> Escalators;
  PassagePlan Passage;
  std::vector<LandingPlan> Landings;
  /// One of them parts the upper landing, so that nobody crosses the atrium up one escalator and down the other.
  std::vector<RailingRun> Railings;
  /// Out of reach. Each is drawn, or passed over, as a whole.
  std::vector<PropPlan> Scenery;
  std::vector<PropPlan> Props;
  /// Where the mall's name is written.
  Spot Title;
  std::vector<ObjectPlan> Objects;

  /// Reads shops.json and mall.json. The texts and the models must be loaded.
  static MallPlan Load();
  static MallPlan Read(const Json& shops, const Json& mall);

  /// Null for the service area, which has the concourse instead.
  const UnitPlan* UnitOf(const ShopTerms& shop) const;
};

}  // namespace kelvaro
