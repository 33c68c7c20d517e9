#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/physics/BoxGeometry.h"
#include "engine/physics/PhysicsWorld.h"

namespace kelvaro::Physics {
namespace {

/// Long enough to cross the world from corner to corner.
constexpr float LongestCast = 4 * WorldReach;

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

}  // namespace

std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float distance, LayerMask layers) {
  const std::optional<Cast> cast = MakeCast(origin, direction, distance);
  if (!cast) return std::nullopt;
  std::optional<RayHit> nearest;
  for (const Solid* solid : World::Use<PhysicsWorld>().SolidsNear(cast->Covered(0), layers)) {
    const std::optional<Crossing> crossing = Cross(solid->Box(), origin, cast->Heading);
    if (!crossing || crossing->Enter < 0 || crossing->Enter > (nearest ? nearest->Distance : cast->Length)) continue;
    nearest = RayHit{solid->Collider(), cast->At(crossing->Enter), crossing->Normal, crossing->Enter};
  }
  return nearest;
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
