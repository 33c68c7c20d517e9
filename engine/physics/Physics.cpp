#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/physics/BoxGeometry.h"
#include "engine/physics/PhysicsWorld.h"

namespace kelvaro::Physics {
namespace {

/// Long enough to cross the world from corner to corner.
constexpr float LongestCast = 4 * WorldReach;
/// Hits this close together are on one face, as where two colliders side by side overlap.
constexpr float SameFace = 1e-4f;

struct Cast {
  Vec3 Origin;
  Vec3 Heading;
  float Length;

  Vec3 At(float distance) const { return Origin + Heading * distance; }

  Bounds Covered(float radius) const {
    return {glm::min(Origin, At(Length)) - radius, glm::max(Origin, At(Length)) + radius};
  }
};

std::optional<Cast> MakeCast(Vec3 origin, Vec3 direction, float distance) {
  const float length = glm::length(direction);
  if (!IsInWorld(origin) || !std::isnormal(length) || std::isnan(distance) || distance < 0) return std::nullopt;
  return Cast{origin, direction / length, std::min(distance, LongestCast)};
}

bool SphereTouches(const TurnedBox& box, const Cast& cast, float radius) {
  const auto near = Cross({box.Center, box.HalfExtents + radius, box.Rotation}, cast.Origin, cast.Heading);
  if (!near || near->Exit < 0 || near->Enter > cast.Length) return false;
  const Vec3 from = cast.At(std::max(near->Enter, 0.0f));
  const Vec3 to = cast.At(std::min(near->Exit, cast.Length));
  return glm::length(GapToSegment(box, from, to)) <= radius;
}

template <class Accept>
std::vector<Handle<BoxCollider>> Select(const Bounds& bounds, LayerMask layers, Accept accept) {
  std::vector<Handle<BoxCollider>> selected;
  for (const Solid* solid : World::Use<PhysicsWorld>().SolidsNear(bounds, layers)) {
    if (accept(solid->Box())) selected.emplace_back(solid->Collider());
  }
  return selected;
}

/// A hit, and how far it lies from the middle of what it hit.
struct Candidate {
  RayHit Hit;
  float OffMiddle;
};

/// Of two hits on one face, the one further inside its collider: the order that the colliders are found in changes
/// whenever anything in the world moves, and an aim that stays still must stay on what it rests on.
bool GoesBefore(const Candidate& hit, const Candidate& other) {
  if (std::abs(hit.Hit.Distance - other.Hit.Distance) > SameFace) return hit.Hit.Distance < other.Hit.Distance;
  return hit.OffMiddle < other.OffMiddle;
}

}  // namespace

std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float distance, LayerMask layers) {
  const std::optional<Cast> cast = MakeCast(origin, direction, distance);
  if (!cast) return std::nullopt;
  std::optional<Candidate> nearest;
  for (const Solid* solid : World::Use<PhysicsWorld>().SolidsNear(cast->Covered(0), layers)) {
    const TurnedBox& box = solid->Box();
    const std::optional<Crossing> crossing = Cross(box, origin, cast->Heading);
    if (!crossing || crossing->Enter < 0 || crossing->Enter > cast->Length) continue;
    const Vec3 point = cast->At(crossing->Enter);
    const Candidate hit{{solid->Collider(), point, crossing->Normal, crossing->Enter},
                        glm::distance(point, box.Center)};
    if (!nearest || GoesBefore(hit, *nearest)) nearest = hit;
  }
  if (!nearest) return std::nullopt;
  return nearest->Hit;
}

std::vector<Handle<BoxCollider>> OverlapBox(const TurnedBox& box, LayerMask layers) {
  const TurnedBox probe = Confined(box);
  return Select(BoundsOf(probe), layers, [&](const TurnedBox& other) { return Overlap(probe, other); });
}

std::vector<Handle<BoxCollider>> SweepSphere(Vec3 origin, float radius, Vec3 direction, float distance,
                                             LayerMask layers) {
  const std::optional<Cast> cast = MakeCast(origin, direction, distance);
  if (!cast) return {};
  return Select(cast->Covered(radius), layers, [&](const TurnedBox& box) { return SphereTouches(box, *cast, radius); });
}

std::vector<Handle<BoxCollider>> CollidersIn(const Bounds& bounds, LayerMask layers) {
  return Select(bounds, layers, [&](const TurnedBox& box) { return BoundsOf(box).Intersects(bounds); });
}

}  // namespace kelvaro::Physics
