#include "game/Scripts/NPC/Courier/Unloading.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/physics/Physics.h"
#include "game/Layers.h"
#include "game/Scripts/SaveObjectClass/BoxRule.h"

namespace kelvaro {
namespace {

/// Piles stand on a lattice, so that those of different trips line up.
constexpr float PileSpacing = 0.65f;
constexpr int PilesEachWay = 8;
/// Low enough to see the labels of the next row.
constexpr int TidyPile = 2;
constexpr int TallestPile = 4;
/// How far from the middle of a pile a box may lie and still bear another.
constexpr float PileTolerance = 0.08f;
constexpr float Gap = 0.005f;
constexpr float KneeHeight = 0.3f;
/// Above everything that the courier carries, and so above any box that is still falling.
constexpr float Headroom = 2;
/// Room for two customers side by side.
constexpr float LaneHalfWidth = 1;
/// Room for the courier to stand, clear of the box.
constexpr float FootRoom = 0.6f;

Vec3 AtHeight(Vec3 point, float height) {
  return {point.x, height, point.z};
}

/// Whether the space that the box sweeps between two heights is empty.
bool IsClear(const BoxPlace& place, Vec3 size, float bottom, float top) {
  const Vec3 center = AtHeight(place.Position, (bottom + top) / 2);
  return Physics::OverlapBox({center, AtHeight(size, top - bottom) / 2.0f, place.Rotation}, Layers::StopsBoxes).empty();
}

/// Where the rule lets a box lie, dropped from its place.
bool MayLie(const BoxPlace& place, Vec3 size) {
  return BoxRule::Fits({place.Position + WorldUp * (size.y / 2), size / 2.0f, place.Rotation});
}

/// On the courier's floor, with no wall, shutter or railing in between.
bool IsOpenFloor(Vec3 point, Vec3 courier) {
  const Vec3 knee = courier + WorldUp * KneeHeight;
  const Vec3 way = Flat(point - courier);
  if (!IsZero(way) && Physics::Raycast(knee, glm::normalize(way), glm::length(way), Layers::StopsPlayer)) return false;
  return Physics::Raycast(knee + way, -WorldUp, 2 * KneeHeight, MaskOf(Layers::Floor)).has_value();
}

/// The top of the pile at `spot`, if it holds fewer than `most` boxes and there is room for another.
std::optional<BoxPlace> TopOfPile(Vec3 spot, Vec3 size, Quat rotation, int most) {
  const auto below = Physics::Raycast(spot + WorldUp * Headroom, -WorldUp, Headroom, MaskOf(Layers::Box));
  if (below && glm::length(Flat(below->Collider->WorldBox().Center - spot)) > PileTolerance) return std::nullopt;

  const BoxPlace top{(below ? below->Point : spot) + WorldUp * Gap, rotation};
  const bool low = std::lround((top.Position.y - spot.y) / size.y) < most;
  return low && MayLie(top, size) && IsClear(top, size, top.Position.y, spot.y + Headroom) ? std::optional(top)
                                                                                           : std::nullopt;
}

/// Nearest first.
std::vector<Vec3> PileSpots(Vec3 near, Vec3 courier) {
  const Vec3 middle = AtHeight(glm::round(near / PileSpacing) * PileSpacing, courier.y);
  std::vector<Vec3> spots;
  for (int x = -PilesEachWay; x <= PilesEachWay; ++x) {
    for (int z = -PilesEachWay; z <= PilesEachWay; ++z) spots.push_back(middle + Vec3(x, 0, z) * PileSpacing);
  }
  std::ranges::stable_sort(spots, {}, [&](Vec3 spot) { return glm::length(Flat(spot - near)); });
  return spots;
}

/// Whether a box of `size` at `spot` reaches into the lane.
bool IsInLane(Vec3 spot, Vec3 size, const std::optional<Lane>& lane) {
  if (!lane) return false;
  const Vec3 across = Flat(spot - lane->Through);
  const Vec3 along = glm::normalize(Flat(lane->Along));
  const float offset = glm::length(across - along * glm::dot(across, along));
  return offset < LaneHalfWidth + glm::length(Flat(size)) / 2;
}

}  // namespace

BoxPlace FindBoxPlace(const BoxPlace& carried, Vec3 size, Vec3 courier, Quat pileRotation,
                      const std::optional<Lane>& lane) {
  const float top = carried.Position.y + size.y;
  if (!IsInLane(carried.Position, size, lane) && IsOpenFloor(carried.Position, courier) &&
      IsClear(carried, size, courier.y + Gap, top) && MayLie(carried, size)) {
    return carried;
  }

  const std::vector<Vec3> spots = PileSpots(carried.Position, courier);
  for (const bool outOfLane : {true, false}) {
    for (const int most : {TidyPile, TallestPile}) {
      for (const Vec3 spot : spots) {
        if ((outOfLane && IsInLane(spot, size, lane)) || glm::length(Flat(spot - courier)) < FootRoom) continue;
        const std::optional<BoxPlace> place = TopOfPile(spot, size, pileRotation, most);
        if (place && IsOpenFloor(spot, courier)) return *place;
      }
    }
  }
  return {courier + WorldUp * Headroom};
}

}  // namespace kelvaro
