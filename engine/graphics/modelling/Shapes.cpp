/*
 * Builds the meshes of the basic shapes. Most are stacks of rings that AddSkin joins into a wall,
 * with flat ends added by AddFace or as triangles. Round shapes start as a Profile, points with
 * normals in a plane where x is the distance from the axis and y the height, which Arc, Lathe and
 * Cylinder supply and Revolve sweeps round. Sizes are taken as checked: points that follow each
 * other must differ and step counts must be at least 1.
 */
#include "engine/graphics/modelling/Shapes.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <utility>

namespace kelvaro::Shapes {
namespace {

/// Corners that turn by less than about 50 degrees are shaded as curves.
constexpr float SmoothCosine = 0.64f;
// Keeps a tapered end from shrinking to nothing, since normals are divided by the scale there.
constexpr float ThinnestTaper = 1e-3f;
constexpr float LongestMitre = 1.5f;

Vec2 Direction(float degrees) {
  return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

float Fraction(int step, int steps) {
  return static_cast<float>(step) / static_cast<float>(steps);
}

float Cross(Vec2 a, Vec2 b) {
  return a.x * b.y - a.y * b.x;
}

// Points to the right of the direction of travel, which is outwards on an anticlockwise outline:
// from (0, 0) to (1, 0) it gives (0, -1).
Vec2 EdgeNormal(Vec2 from, Vec2 to) {
  return glm::normalize(Vec2(to.y - from.y, from.x - to.x));
}

/// Drops repeated points and makes the outline run anticlockwise.
void Tidy(std::vector<Vec2>& outline) {
  outline.erase(std::unique(outline.begin(), outline.end(), [](Vec2 a, Vec2 b) { return IsZero(a - b); }),
                outline.end());
  // Twice the signed area, of which only the sign matters. An outline without area, such as two
  // points, keeps its direction.
  float area = 0;
  for (std::size_t i = 0; i < outline.size(); ++i) area += Cross(outline[i], outline[(i + 1) % outline.size()]);
  if (area < 0) std::ranges::reverse(outline);
}

// A gentle corner becomes one point with a blended normal. A sharp one becomes two points in the
// same place, each with its own edge's normal, so the shading breaks there: an octagon's 45
// degrees (cosine 0.71) blend, a square's 90 do not.
void AddCorner(Profile& profile, Vec2 corner, Vec2 normalBefore, Vec2 normalAfter) {
  if (glm::dot(normalBefore, normalAfter) > SmoothCosine) {
    profile.push_back({corner, glm::normalize(normalBefore + normalAfter)});
  } else {
    profile.insert(profile.end(), {{corner, normalBefore}, {corner, normalAfter}});
  }
}

/// Cuts off one ear after another. Empty when none is left to cut.
std::vector<Vec3i> Triangulate(const std::vector<Vec2>& outline) {
  std::vector<int> left(outline.size());
  std::iota(left.begin(), left.end(), 0);
  const auto at = [&](int index) { return outline[static_cast<std::size_t>(index)]; };
  const auto isEar = [&](Vec3i ear) {
    const Vec2 a = at(ear.x), b = at(ear.y), c = at(ear.z);
    const auto inside = [&](int index) {
      const Vec2 p = at(index);
      // Points at the same place as one of the ear's corners do not count as inside, or an outline
      // that touches itself could never be cut.
      return p != a && p != b && p != c && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
             Cross(a - c, p - c) >= 0;
    };
    const float turn = Cross(b - a, c - b);
    // A straight corner is cut without further tests, as its triangle has almost no area.
    // Otherwise the corner must turn left, which relies on the anticlockwise order from Tidy.
    return std::abs(turn) < 1e-8f || (turn > 0 && std::ranges::none_of(left, inside));
  };

  std::vector<Vec3i> triangles;
  for (std::size_t i = 0; left.size() >= 3;) {
    // A full round without an ear means that the outline crosses itself.
    if (i == left.size()) return {};
    const Vec3i ear{left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]};
    if (isEar(ear)) {
      triangles.push_back(ear);
      // The exchange erases the tip at i and restarts the search from 0, because the cut may have
      // turned earlier corners into ears.
      left.erase(left.begin() + static_cast<std::ptrdiff_t>(std::exchange(i, 0)));
    } else {
      ++i;
    }
  }
  return triangles;
}

std::vector<Vec3> Positions(const Ring& ring) {
  std::vector<Vec3> positions;
  for (const SurfacePoint& point : ring) positions.push_back(point.Position);
  return positions;
}

Surface SharpBox(Vec3 half) {
  Surface box;
  const glm::mat3 axes(1);
  for (int axis = 0; axis < 3; ++axis) {
    const Vec3 u = axes[(axis + 1) % 3] * half;
    const Vec3 v = axes[(axis + 2) % 3] * half;
    for (const Vec3 normal : {axes[axis], -axes[axis]}) {
      const Vec3 center = normal * half;
      box.AddFace({center - u - v, center + u - v, center + u + v, center - u + v}, normal);
    }
  }
  return box;
}

}  // namespace

Surface Box(Vec3 size, float round, int steps) {
  // No bevel can exceed half the thinnest side: a box 0.1 thick with a round of 0.2 gets 0.05.
  round = std::min({round, size.x / 2, size.y / 2, size.z / 2});
  if (round <= 0) return SharpBox(size / 2.0f);

  // A sphere whose eight octants are pulled apart to the corners.
  const Vec3 inner = size / 2.0f - round;
  const std::array<Vec2, 4> corners{{{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}};
  Surface box;
  std::vector<Ring> rings;
  for (const float side : {-1.0f, 1.0f}) {
    for (int row = 0; row <= steps; ++row) {
      // The lower half tilts from -90 to 0 degrees and the upper from 0 to 90. With 2 steps that
      // is -90, -45, 0 and then 0, 45, 90; the gap between the two level rings becomes the upright
      // walls.
      const Vec2 tilt = Direction(90 * Fraction(side < 0 ? row - steps : row, steps));
      Ring& ring = rings.emplace_back();
      // The corners are listed in the order in which the angle passes their quarters, so each
      // quarter of the ring bulges away from its own corner.
      for (int quarter = 0; const Vec2 corner : corners) {
        for (int column = 0; column <= steps; ++column) {
          const Vec2 out = Direction(90 * Fraction(quarter * steps + column, steps)) * tilt.x;
          const Vec3 normal{out.x, tilt.y, out.y};
          ring.push_back({inner * Vec3(corner.x, side, corner.y) + normal * round, normal});
        }
        ++quarter;
      }
    }
    // The rings close in only as far as the inner box, so a flat lid has to fill the rest.
    std::vector<Vec3> lid;
    for (const Vec2 corner : corners) lid.emplace_back(corner.x * inner.x, side * size.y / 2, corner.y * inner.z);
    box.AddFace(lid, WorldUp * side);
  }
  box.AddSkin(rings);
  return box;
}

void Taper(Surface& surface, float height, Vec2 top) {
  // The change of scale per metre of height, starting from 1 at the bottom: height 2 and top 0.5
  // give -0.25, so at y = 1 the scale is 1 - 0.25 * 2 = 0.5.
  const Vec2 slope = (glm::max(top, ThinnestTaper) - 1.0f) / std::max(height, ThinnestTaper);
  for (auto& [position, normal] : surface.Points) {
    const Vec2 scale = 1.0f + slope * (position.y + height / 2);
    const Vec2 across = Vec2(normal.x, normal.z) / scale;
    // Uses the position before it is scaled, so it must come before the line that moves the point.
    // The dot product tilts the normal up or down to follow the slanted wall.
    normal =
        glm::normalize(Vec3(across.x, normal.y - glm::dot(across, Vec2(position.x, position.z) * slope), across.y));
    position *= Vec3(scale.x, 1, scale.y);
  }
}

Surface Quad(Vec2 size) {
  const Vec2 half = size / 2.0f;
  Surface quad;
  quad.AddFace({{-half.x, 0, -half.y}, {half.x, 0, -half.y}, {half.x, 0, half.y}, {-half.x, 0, half.y}}, WorldUp);
  return quad;
}

Surface Prism(std::vector<Vec2> outline, float depth) {
  Tidy(outline);
  // A closing point equal to the first would make an edge of no length.
  if (IsZero(outline.front() - outline.back())) outline.pop_back();
  const std::vector<Vec3i> triangles = Triangulate(outline);
  if (triangles.empty()) return {};

  Profile edge;
  for (std::size_t i = 0, count = outline.size(); i < count; ++i) {
    const Vec2 corner = outline[i];
    AddCorner(edge, corner, EdgeNormal(outline[(i + count - 1) % count], corner),
              EdgeNormal(corner, outline[(i + 1) % count]));
  }

  Surface prism;
  std::vector<Ring> rings;
  for (const float side : {-1.0f, 1.0f}) {
    const auto first = static_cast<std::uint32_t>(prism.Points.size());
    // The ends get points of their own because their normals face along z, while those of the wall
    // lie in the outline's plane.
    for (const Vec2 corner : outline) prism.AddPoint({{corner, side * depth / 2}, WorldForward * side});
    for (const glm::uvec3 triangle : triangles) {
      prism.AddTriangle(first + triangle.x, first + triangle.y, first + triangle.z);
    }
    Ring& ring = rings.emplace_back();
    for (const auto& [position, normal] : edge) ring.push_back({{position, side * depth / 2}, {normal, 0}});
  }
  prism.AddSkin(rings);
  return prism;
}

Surface Tube(const std::vector<Vec3>& path, float radius, int sides) {
  const auto heading = [&](std::size_t leg) { return glm::normalize(path[leg + 1] - path[leg]); };
  const std::size_t lastLeg = path.size() - 2;
  Vec3 along = heading(0);
  // Any direction across the tube will do to start with. A nearly upright path uses the right axis
  // instead, since the cross product with a parallel up axis would vanish.
  Vec3 across = glm::normalize(glm::cross(along, std::abs(along.y) < 0.9f ? WorldUp : WorldRight));

  std::vector<Ring> rings;
  for (std::size_t i = 0; i < path.size(); ++i) {
    const Vec3 before = heading(i == 0 ? 0 : i - 1);
    const Vec3 after = heading(std::min(i, lastLeg));
    // Each ring lies midway between its two legs. Where the path doubles straight back they cancel
    // out, and the first one is used.
    const Vec3 tangent = IsZero(before + after) ? before : glm::normalize(before + after);
    // Carries the direction over by the shortest turn from the last ring's, so that the tube does
    // not twist along its path.
    across = Quat(along, tangent) * across;
    along = tangent;

    // Stretched across the bend, so that the tube keeps its thickness there.
    const Vec3 bend = IsZero(after - before) ? Vec3(0) : glm::normalize(after - before);
    // For a bend of 90 degrees the cosine of half the angle is 0.707, which gives a stretch of
    // 0.414. Sharper bends stop at 0.5, or their corners would grow into long spikes.
    const float stretch = 1 / std::max(glm::dot(tangent, before), 1 / LongestMitre) - 1;
    Ring& ring = rings.emplace_back();
    for (int side = 0; side < sides; ++side) {
      const Vec3 normal = glm::angleAxis(glm::radians(360 * Fraction(side, sides)), along) * across;
      ring.push_back({path[i] + (normal + bend * glm::dot(normal, bend) * stretch) * radius, normal});
    }
  }

  Surface tube;
  tube.AddSkin(rings);
  tube.AddFace(Positions(rings.front()), -heading(0));
  tube.AddFace(Positions(rings.back()), heading(lastLeg));
  return tube;
}

Surface Revolve(const Profile& profile, int sides) {
  std::vector<Ring> rings;
  for (const auto& [position, normal] : profile) {
    Ring& ring = rings.emplace_back();
    // Starts on the forward axis and stops one side short of a full turn, so the first point is
    // not repeated.
    for (int side = 0; side < sides; ++side) {
      const Vec2 turn = Direction(360 * Fraction(side, sides));
      const Vec3 out{turn.y, 0, turn.x};
      ring.push_back({out * position.x + WorldUp * position.y, out * normal.x + WorldUp * normal.y});
    }
  }
  Surface surface;
  surface.AddSkin(rings);
  return surface;
}

Profile Arc(Vec2 center, Vec2 radii, float from, float to, int steps) {
  Profile arc;
  for (int step = 0; step <= steps; ++step) {
    // Both ends are included, so 3 steps from 0 to 90 give 0, 30, 60 and 90 degrees.
    const Vec2 out = Direction(glm::mix(from, to, Fraction(step, steps)));
    arc.push_back({center + out * radii, out});
  }
  return arc;
}

Profile Lathe(std::vector<Vec2> outline, bool open) {
  // Adds points on the axis at both ends, so that flat discs close the shape: (0.5, 0), (0.3, 1)
  // gains (0, 0) and (0, 1). An outline that already starts or ends on the axis gets a repeat,
  // which Tidy then drops.
  if (!open && !IsZero(outline.front() - outline.back())) {
    outline.insert(outline.begin(), {0, outline.front().y});
    outline.emplace_back(0, outline.back().y);
  }
  Tidy(outline);
  if (outline.size() < 2) return {};

  Profile profile;
  for (std::size_t i = 0, lastEdge = outline.size() - 2; i < outline.size(); ++i) {
    const auto normal = [&](std::size_t edge) { return EdgeNormal(outline[edge], outline[edge + 1]); };
    // The two ends have only one edge, so it serves as both neighbours and the end stays a single
    // point.
    AddCorner(profile, outline[i], normal(i == 0 ? 0 : i - 1), normal(std::min(i, lastEdge)));
  }
  return profile;
}

Profile Cylinder(float bottom, float top, float height, float round) {
  const Vec2 low{bottom, -height / 2};
  const Vec2 high{top, height / 2};
  // With no height and equal radii the wall has no direction to take a normal from.
  if (IsZero(high - low)) return {};

  const Vec2 up{0, 1};
  const Vec2 wall = EdgeNormal(low, high);
  const Vec2 rise = glm::normalize(high - low);
  // Each bevel is limited by its own radius and half the height, so the two never overlap and a
  // cone's tip gets none.
  const float lowRound = std::min({round, bottom, height / 2});
  const float highRound = std::min({round, top, height / 2});
  // From the bottom's middle up to the top's. Between the flat and the wall normals lies the
  // bevel; with a round of 0 its two points coincide and leave a hard edge.
  return {{{0, low.y}, -up},
          {{bottom - lowRound, low.y}, -up},
          {low + rise * lowRound, wall},
          {high - rise * highRound, wall},
          {{top - highRound, high.y}, up},
          {{0, high.y}, up}};
}

}  // namespace kelvaro::Shapes
