#include "engine/physics/Capsule.h"

#include "engine/physics/BoxGeometry.h"
#include "engine/physics/Physics.h"

namespace kelvaro {
namespace {

constexpr int SettleRounds = 4;
/// An overlap this shallow is left alone.
constexpr float Skin = 0.001f;
/// The upward part of the normal of the steepest ground: about 50 degrees.
constexpr float SteepestGround = 0.64f;
/// A surface whose normal has less than this across is a ceiling or a ledge underfoot, not a wall.
constexpr float LeastWall = 0.3f;
constexpr float EscapeRingGap = 0.1f;
constexpr int EscapeRings = 60;
constexpr int EscapeHeadings = 16;

/// Walls push straight across even where they lean, so that nobody climbs one by pressing against it.
Vec3 PushAlong(Vec3 normal, float depth) {
  const float across = glm::length(Flat(normal));
  return across < LeastWall ? normal * depth : Flat(normal) * (depth / (across * across));
}

}  // namespace

std::optional<Vec3> Capsule::Settle(Vec3 feet) const {
  const Vec3 low = WorldUp * (StepHeight + Radius);
  const Vec3 high = WorldUp * (Height - Radius);
  const Vec3 leeway(2 * Radius);
  const auto near = Physics::CollidersIn({feet + low - leeway, feet + high + leeway}, CollidesWith);
  for (int round = 0; round < SettleRounds; ++round) {
    bool clear = true;
    for (const BoxCollider* collider : near) {
      const Vec3 gap = GapToSegment(collider->WorldBox(), feet + low, feet + high);
      const float distance = glm::length(gap);
      if (distance > Radius - Skin) continue;
      if (distance < Radius / 2) return std::nullopt;
      feet += PushAlong(gap / distance, Radius - distance);
      clear = false;
    }
    if (clear) return feet;
  }
  return std::nullopt;
}

std::optional<Vec3> Capsule::Escape(Vec3 feet) const {
  const Vec3 waist = feet + WorldUp * (Height / 2);
  for (int ring = 1; ring <= EscapeRings; ++ring) {
    const float distance = static_cast<float>(ring) * EscapeRingGap;
    for (int turn = 0; turn < EscapeHeadings; ++turn) {
      const Vec3 heading = Yaw(360.0f * static_cast<float>(turn) / EscapeHeadings) * WorldForward;
      // The ray does not hit the solid that it starts in, only others.
      if (Physics::Raycast(waist, heading, distance, CollidesWith)) continue;
      const std::optional<Vec3> place = Settle(feet + heading * distance);
      if (place && Ground(*place, Height)) return place;
    }
  }
  return std::nullopt;
}

std::optional<float> Capsule::Ground(Vec3 feet, float depth) const {
  // The outer rays carry the capsule over a crack, and a little way past an edge.
  for (const Vec3 side : {Vec3(0), WorldRight, -WorldRight, WorldForward, -WorldForward}) {
    const Vec3 origin = feet + side * (Radius / 2) + WorldUp * StepHeight;
    const std::optional<RayHit> hit = Physics::Raycast(origin, -WorldUp, StepHeight + depth, CollidesWith);
    if (hit && hit->Normal.y >= SteepestGround) return hit->Point.y;
  }
  return std::nullopt;
}

}  // namespace kelvaro
