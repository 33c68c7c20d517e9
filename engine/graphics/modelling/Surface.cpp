/*
 * Builds lists of indexed triangles. Skins and flat faces both add their points first and then
 * hand index triples to AddTriangle, which settles the winding from the normals, so callers may
 * list corners in either direction. Points are only ever appended here, so an index stays good.
 */
#include "engine/graphics/modelling/Surface.h"

namespace kelvaro {
namespace {

constexpr float SmallestArea = 1e-9f;

bool Coincide(const SurfacePoint& a, const SurfacePoint& b) {
  return IsZero(a.Position - b.Position) && IsZero(a.Normal - b.Normal);
}

}  // namespace

void Surface::AddSkin(const std::vector<Ring>& rings) {
  std::vector<std::uint32_t> below;
  for (const Ring& ring : rings) {
    std::vector<std::uint32_t> above;
    for (const SurfacePoint& point : ring) {
      // A repeated point reuses its index but still takes its place in the ring, so that `above`
      // and `below` stay aligned. Triangles that collapse on it are dropped by AddTriangle.
      above.push_back(!above.empty() && Coincide(Points.back(), point) ? above.back() : AddPoint(point));
    }
    for (std::size_t i = 0; i < below.size(); ++i) {
      const std::size_t next = (i + 1) % below.size();
      AddTriangle(below[i], below[next], above[next]);
      AddTriangle(below[i], above[next], above[i]);
    }
    below = std::move(above);
  }
}

void Surface::AddFace(const std::vector<Vec3>& corners, Vec3 normal) {
  const auto first = static_cast<std::uint32_t>(Points.size());
  for (const Vec3 corner : corners) AddPoint({corner, normal});
  // A fan: four corners give (0, 1, 2) and (0, 2, 3), which covers the face only if it is convex.
  for (std::uint32_t i = first + 2; i < Points.size(); ++i) AddTriangle(first, i - 1, i);
}

void Surface::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  const Vec3 facing = glm::cross(Points[b].Position - Points[a].Position, Points[c].Position - Points[a].Position);
  if (glm::length(facing) < SmallestArea) return;
  if (glm::dot(facing, Points[a].Normal + Points[b].Normal + Points[c].Normal) < 0) std::swap(b, c);
  Indices.insert(Indices.end(), {a, b, c});
}

std::uint32_t Surface::AddPoint(SurfacePoint point) {
  Points.push_back(point);
  return static_cast<std::uint32_t>(Points.size() - 1);
}

Surface Surface::Faceted() const {
  Surface faceted;
  for (std::size_t i = 0; i < Indices.size(); i += 3) {
    const Vec3 a = Points[Indices[i]].Position;
    const Vec3 b = Points[Indices[i + 1]].Position;
    const Vec3 c = Points[Indices[i + 2]].Position;
    faceted.AddFace({a, b, c}, glm::normalize(glm::cross(b - a, c - a)));
  }
  return faceted;
}

}  // namespace kelvaro
