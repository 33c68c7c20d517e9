#include "game/Scripts/SaveObjectClass/BoxRule.h"

#include <algorithm>
#include <vector>

#include "engine/physics/BoxGeometry.h"
#include "engine/physics/Physics.h"
#include "game/Layers.h"
#include "game/Scripts/SaveObjectClass/PackageBox.h"
#include "game/Scripts/SaveObjectClass/Player.h"

namespace kelvaro::BoxRule {
namespace {

/// What a box stands on, or bears, this far into it does not count.
constexpr float Reach = 0.02f;
/// Nor a neighbour this far into its side: the simulation leaves boxes that touch a little inside each other.
constexpr float SideHair = 0.01f;
/// How far below a box in the air what it lands on is looked for: less than a storey's height.
constexpr float FallReach = 3;
/// A floor steeper than this, such as an escalator's ramp, is not one on which a box may be left.
constexpr float LeastLevel = 0.95f;
/// Less than this above what is under its middle, a box has landed on it.
constexpr float Landed = 3 * Reach;
/// Less than this deeper is no deeper: rounding.
constexpr float DepthSlack = 1e-4f;

/// Rings round the wanted place, and how far apart.
constexpr float RingSpacing = 0.35f;
constexpr int Rings = 12;
/// On each ring, about as far apart as the rings.
constexpr int PlacesPerRing = 6;
/// A box is set down this far above the floor, so that it lands as one put down by hand.
constexpr float Lift = 0.01f;
/// How far above and below a place the floor is looked for.
constexpr float FloorReach = 0.5f;
/// Walls between are looked for at about knee height, above a kerb or a step.
constexpr float KneeHeight = 0.3f;
constexpr LayerMask Partitions = MaskOf(Layers::Wall, Layers::PlayerBarrier);

constexpr LayerMask InTheWay = Layers::StopsBoxes | MaskOf(Layers::KeepClear);
constexpr LayerMask InAShovesWay = InTheWay | MaskOf(Layers::StandingRoom);
constexpr LayerMask Bearers = Layers::Ground | MaskOf(Layers::Box);

/// How deep a box is in the player's body, which is on none of the layers; zero or less when clear of it.
float DepthInThePlayer(const TurnedBox& box) {
  const Handle<AdvancedWalkerController> walker =
      Player::Instance ? Player::Instance->_AdvancedWalkerController : nullptr;
  if (!walker) return 0;
  const Vec3 feet = walker->Position();
  return walker->Radius - glm::length(GapToSegment(box, feet, feet + WorldUp * walker->Height));
}

/// Whether other boxes bear `box` where it lies, as they do one laid across two of them, with its middle over neither.
bool IsBorneByBoxes(const TurnedBox& box) {
  const float bottom = BoundsOf(box).Min.y;
  const TurnedBox sole{{box.Center.x, bottom - Reach / 2, box.Center.z},
                       {box.HalfExtents.x - SideHair, Reach / 2, box.HalfExtents.z - SideHair},
                       LevelTurn(box)};
  return !Physics::OverlapBox(sole, MaskOf(Layers::Box)).empty();
}

/// The space that a box takes where it lies: its body, cut short by what is let off, and for a box in the air also
/// the way down to what it lands on. None when nothing level bears it there.
std::optional<std::vector<TurnedBox>> SpaceOf(const TurnedBox& box) {
  const float halfHeight = box.Center.y - BoundsOf(box).Min.y;
  const auto below = Physics::Raycast(box.Center, -WorldUp, halfHeight + FallReach, Bearers);
  if (!below) return std::nullopt;
  const int layer = below->Collider->GetNode().Layer;
  if ((layer != Layers::Floor && layer != Layers::Box) || below->Normal.y < LeastLevel) return std::nullopt;

  TurnedBox body = box;
  body.HalfExtents -= Vec3(SideHair, Reach, SideHair);
  std::vector<TurnedBox> space{body};
  const float drop = below->Distance - halfHeight;
  if (drop > Landed && !IsBorneByBoxes(box)) {
    const float top = below->Point.y + drop;
    const Vec3 middle{box.Center.x, (below->Point.y + top) / 2, box.Center.z};
    space.push_back({middle, {body.HalfExtents.x, drop / 2 - Reach, body.HalfExtents.z}, LevelTurn(box)});
  }
  return space;
}

bool IsOfPile(const BoxCollider& collider, Pile pile) {
  const PackageBox* box = collider.GetNode().Get<PackageBox>();
  return box && std::ranges::find(pile, box) != pile.end();
}

/// All on those layers in the way of the space but the pile's own boxes.
std::vector<Handle<BoxCollider>> Obstacles(const std::vector<TurnedBox>& space, Pile pile, LayerMask layers) {
  std::vector<Handle<BoxCollider>> found;
  for (const TurnedBox& part : space) {
    for (const Handle<BoxCollider>& collider : Physics::OverlapBox(part, layers)) {
      if (!IsOfPile(*collider, pile) && std::ranges::find(found, collider) == found.end()) found.push_back(collider);
    }
  }
  return found;
}

float DepthIn(const std::vector<TurnedBox>& space, const TurnedBox& other) {
  float depth = 0;
  for (const TurnedBox& part : space) depth = std::max(depth, OverlapDepth(part, other));
  return depth;
}

float DepthInThePlayer(const std::vector<TurnedBox>& space) {
  float depth = 0;
  for (const TurnedBox& part : space) depth = std::max(depth, DepthInThePlayer(part));
  return depth;
}

/// The level floor under `point`, from a little above it.
std::optional<Vec3> FloorUnder(Vec3 point, float reach) {
  const auto floor =
      Physics::Raycast(point + WorldUp * FloorReach, -WorldUp, FloorReach + reach, MaskOf(Layers::Floor));
  if (!floor || floor->Normal.y < LeastLevel) return std::nullopt;
  return floor->Point;
}

bool IsWalledOff(Vec3 from, Vec3 to) {
  const Vec3 knee = from + WorldUp * KneeHeight;
  const Vec3 way = Flat(to - from);
  return !IsZero(way) && Physics::Raycast(knee, glm::normalize(way), glm::length(way), Partitions).has_value();
}

}  // namespace

bool Fits(const TurnedBox& box, Pile pile) {
  const auto space = SpaceOf(box);
  return space && Obstacles(*space, pile, InTheWay).empty() && DepthInThePlayer(*space) <= 0;
}

bool RestsOnBoxes(const TurnedBox& box) {
  const float halfHeight = box.Center.y - BoundsOf(box).Min.y;
  const auto below = Physics::Raycast(box.Center, -WorldUp, halfHeight + FallReach, Bearers);
  if (below && below->Distance - halfHeight <= Landed) return below->Collider->GetNode().Layer == Layers::Box;
  return IsBorneByBoxes(box);
}

bool MayMove(const TurnedBox& box, Vec3 offset, Pile pile) {
  TurnedBox moved = box;
  moved.Center += offset;
  const auto there = SpaceOf(moved);
  if (!there) return false;
  const std::vector<Handle<BoxCollider>> obstacles = Obstacles(*there, pile, InAShovesWay);
  const float inThePlayer = DepthInThePlayer(*there);
  if (obstacles.empty() && inThePlayer <= 0) return true;

  // Where it lies now, bearer or none, only its body counts.
  const std::vector<TurnedBox> here = SpaceOf(box).value_or(std::vector{box});
  for (const Handle<BoxCollider>& obstacle : obstacles) {
    const float now = DepthIn(here, obstacle->WorldBox());
    if (now <= 0 || DepthIn(*there, obstacle->WorldBox()) > now + DepthSlack) return false;
  }
  return inThePlayer <= 0 || inThePlayer <= DepthInThePlayer(here) + DepthSlack;
}

std::optional<Vec3> NearestFit(Vec3 halfExtents, Vec3 wanted, Quat turn, Pile pile) {
  const std::optional<Vec3> storey = FloorUnder(wanted, FallReach);
  if (!storey) return std::nullopt;
  for (int ring = 0; ring <= Rings; ++ring) {
    const int places = ring == 0 ? 1 : PlacesPerRing * ring;
    for (int i = 0; i < places; ++i) {
      const Quat round = Yaw(360.0f * static_cast<float>(i) / static_cast<float>(places));
      const Vec3 spot = *storey + round * WorldForward * (RingSpacing * static_cast<float>(ring));
      const std::optional<Vec3> floor = FloorUnder(spot, FloorReach);
      if (!floor || IsWalledOff(*storey, *floor)) continue;
      const Vec3 foot = *floor + WorldUp * Lift;
      if (Fits({foot + WorldUp * halfExtents.y, halfExtents, turn}, pile)) return foot;
    }
  }
  return std::nullopt;
}

Quat LevelTurn(const TurnedBox& box) {
  return Yaw(YawOf(box.Rotation * WorldForward));
}

}  // namespace kelvaro::BoxRule
