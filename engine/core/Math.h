// Vectors, rotations, colours and bounds. Space is left-handed: +x right, +y up, +z forward; a unit is a metre.
#pragma once

#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace kelvaro {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2i = glm::ivec2;
using Vec3i = glm::ivec3;
using Quat = glm::quat;
using Mat4 = glm::mat4;
/// Red, green, blue (sRGB) and opacity, each 0 to 1.
using Color = glm::vec4;

inline const Vec3 WorldRight{1, 0, 0};
inline const Vec3 WorldUp{0, 1, 0};
inline const Vec3 WorldForward{0, 0, 1};
inline const Quat NoRotation{1, 0, 0, 0};

/// A turn about the vertical axis: 0 faces +z, 90 faces +x.
inline Quat Yaw(float degrees) {
  return glm::angleAxis(glm::radians(degrees), WorldUp);
}

/// Degrees about z, then x (positive looks down), then y.
inline Quat Euler(Vec3 degrees) {
  return Yaw(degrees.y) * glm::angleAxis(glm::radians(degrees.x), WorldRight) *
         glm::angleAxis(glm::radians(degrees.z), WorldForward);
}

inline float YawOf(Vec3 direction) {
  return glm::degrees(std::atan2(direction.x, direction.z));
}

inline float PitchOf(Vec3 direction) {
  return glm::degrees(std::atan2(-direction.y, std::hypot(direction.x, direction.z)));
}

/// The upright rotation whose forward axis is `direction`.
inline Quat LookRotation(Vec3 direction) {
  return Euler({PitchOf(direction), YawOf(direction), 0});
}

/// The shortest turn from one angle to another, in degrees from -180 to 180.
inline float DeltaAngle(float from, float to) {
  return std::remainder(to - from, 360.0f);
}

inline Vec3 Flat(Vec3 vector) {
  return {vector.x, 0, vector.z};
}

template <int Size>
bool IsZero(glm::vec<Size, float> vector) {
  return glm::dot(vector, vector) < 1e-10f;
}

/// An axis-aligned box.
struct Bounds {
  Vec3 Min{0};
  Vec3 Max{0};

  static Bounds Around(Vec3 center, Vec3 size) { return {center - size / 2.0f, center + size / 2.0f}; }

  Vec3 Center() const { return (Min + Max) / 2.0f; }
  Vec3 Size() const { return Max - Min; }
  bool Contains(Vec3 point) const { return Intersects({point, point}); }
  bool Intersects(const Bounds& other) const {
    return glm::all(glm::lessThanEqual(Min, other.Max)) && glm::all(glm::lessThanEqual(other.Min, Max));
  }
  void Include(Vec3 point) {
    Min = glm::min(Min, point);
    Max = glm::max(Max, point);
  }
};

}  // namespace kelvaro
