/*
 * Works out where a picture is taken from, either by copying a camera or by backing away from
 * points until they fit, and derives the projection and pixel scale from that. Framing calls
 * PixelsPerMetre on its half-filled view, so size and field of view must be set before it.
 */
#include "engine/graphics/drawing/View.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

#include "engine/graphics/Camera.h"

namespace kelvaro {
namespace {

constexpr float PortraitFieldOfView = 16;
constexpr float PortraitMargin = 1.05f;
constexpr float SmallestSubject = 0.01f;

}  // namespace

View View::Through(const Camera& camera, Vec2i size) {
  const float aspect = static_cast<float>(size.x) / static_cast<float>(std::max(size.y, 1));
  return {
      camera.Position(), camera.GetNode().Rotation(), camera.FieldOfView, camera.NearPlane(aspect), camera.Far, size};
}

View View::Framing(const std::vector<Vec3>& points, Vec2 angles, Vec2i size) {
  View view{.Rotation = Euler({angles.y, angles.x + 180, 0}), .FieldOfView = PortraitFieldOfView, .Size = size};
  if (points.empty()) return view;

  const Quat toView = glm::conjugate(view.Rotation);
  Bounds box{toView * points[0], toView * points[0]};
  for (const Vec3 point : points) box.Include(toView * point);

  // Half the picture's extent at one metre, shrunk by the margin. A point fits while |x| <= slope
  // * (distance + z), so it needs a distance of |x| / slope - z: with slope 0.1, x 1 and z 2 that
  // is 8.
  const Vec2 slope = Vec2(size) / 2.0f / view.PixelsPerMetre() / PortraitMargin;
  const float radius = std::max(glm::length(box.Size()) / 2, SmallestSubject);
  float distance = radius * 2;
  for (const Vec3 point : points) {
    const Vec3 offset = toView * point - box.Center();
    const Vec2 needed = glm::abs(Vec2(offset)) / slope - offset.z;
    distance = std::max({distance, needed.x, needed.y});
  }
  view.Eye = view.Rotation * (box.Center() - WorldForward * distance);
  // The distance is at least twice the radius, so this is positive and still in front of the
  // nearest point.
  view.Near = (distance - radius) / 2;
  view.Far = distance + radius * 4;
  return view;
}

Mat4 View::Matrix() const {
  const float aspect = static_cast<float>(Size.x) / static_cast<float>(Size.y);
  return glm::perspectiveLH_NO(glm::radians(FieldOfView), aspect, Near, Far) *
         glm::translate(glm::mat4_cast(glm::conjugate(Rotation)), -Eye);
}

float View::PixelsPerMetre() const {
  return static_cast<float>(Size.y) / 2 / std::tan(glm::radians(FieldOfView) / 2);
}

}  // namespace kelvaro
