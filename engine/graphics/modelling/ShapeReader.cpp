/*
 * Reads a part's shape field and modifiers, checks their ranges and picks the number of sides
 * before handing the work to Shapes. ReadShape makes a ShapeReader for one call and finds the
 * method in the Readers table, which IsShapeName also consults. The side count comes from the part
 * or its radius, and Coarsened then lowers it to what the tolerance needs.
 */
#include "engine/graphics/modelling/ShapeReader.h"

#include <algorithm>
#include <map>

#include "engine/graphics/modelling/Shapes.h"

namespace kelvaro {
namespace {

constexpr float LargestSize = 1000;
constexpr int MostSides = 128;
constexpr int MostDefaultSides = 32;
/// A turned shape with so few sides is meant to be a pyramid or a block.
constexpr int MostFacetedSides = 4;
/// From this radius on a single bevel would show as a cut corner.
constexpr float CurvedBevel = 0.08f;

float Length(const Json& value) {
  return value.Between(0.0f, LargestSize);
}

template <class Vector>
Vector Size(const Json& value) {
  const auto size = value.As<Vector>();
  for (int axis = 0; axis < Vector::length(); ++axis) {
    if (size[axis] < 0 || size[axis] > LargestSize) value.Fail("expected sizes from 0 to 1000");
  }
  return size;
}

template <class Point>
std::vector<Point> Points(const Json& value, std::size_t fewest) {
  auto points = value.As<std::vector<Point>>();
  // Only neighbouring repeats are dropped, so a closed outline may still end where it began. Left
  // in, they would give edges of no length, whose direction cannot be normalised.
  points.erase(std::unique(points.begin(), points.end(), [](Point a, Point b) { return IsZero(a - b); }), points.end());
  if (points.size() < fewest) value.Fail("expected at least " + std::to_string(fewest) + " different points");
  return points;
}

class ShapeReader {
 public:
  ShapeReader(const Json& part, Tessellation tessellation) : _part(part), _tessellation(tessellation) {}

  Surface Box(const Json& value) const {
    const auto size = Size<Vec3>(value);
    const float round = Round();
    // These are steps per rounded quarter: 12 sides give 3. Three sides would give 0, hence the
    // minimum of 1 below.
    const int steps = _part["sides"] || round * _tessellation.Scale >= CurvedBevel ? Sides(round) / 4 : 1;
    Surface box = Shapes::Box(size, round, std::max(steps, 1));
    if (const Json taper = _part["taper"]) Shapes::Taper(box, size.y, Size<Vec2>(taper));
    return box;
  }

  Surface Cylinder(const Json& value) const {
    const auto size = Size<Vec2>(value);
    // Without `top` the wall is straight. The wider end decides the number of sides.
    const float top = _part["top"] ? Length(_part["top"]) : size.x;
    return Turn(Shapes::Cylinder(size.x, top, size.y, Round()), std::max(size.x, top));
  }

  Surface Cone(const Json& value) const {
    const auto size = Size<Vec2>(value);
    return Turn(Shapes::Cylinder(size.x, 0, size.y, Round()), size.x);
  }

  Surface Sphere(const Json& value) const {
    // The lower limit keeps the division of the normals by the radii finite.
    const Vec3 radii = glm::max(value.IsList() ? Size<Vec3>(value) : Vec3(Length(value)), 1e-4f);
    const int sides = Sides(std::max({radii.x, radii.y, radii.z}));
    const bool half = _part["half"].Or(false);
    Shapes::Profile profile = half ? Shapes::Arc({0, 0}, {1, 1}, 0, 90, QuarterSteps(sides))
                                   : Shapes::Arc({0, 0}, {1, 1}, -90, 90, (sides + 1) / 2);
    // Closes the half with a flat base, from the middle to the rim, whose normals point down
    // instead of outwards.
    if (half) profile.insert(profile.begin(), {{{0, 0}, {0, -1}}, {{1, 0}, {0, -1}}});
    Surface sphere = Shapes::Revolve(profile, sides);
    // The sphere is built with radius 1 and then stretched. Normals are divided by the radii, the
    // inverse of the stretch, to stay at right angles to the surface.
    for (auto& [position, normal] : sphere.Points) {
      position *= radii;
      normal = glm::normalize(normal / radii);
    }
    return sphere;
  }

  Surface Capsule(const Json& value) const {
    const auto size = Size<Vec2>(value);
    // The caps flatten when the total height is less than two radii: size 0.5, 0.6 gives caps 0.3
    // high that meet in the middle. A height of 2 would put their centres at -0.5 and 0.5.
    const Vec2 radii{size.x, std::min(size.x, size.y / 2)};
    const Vec2 end{0, size.y / 2 - radii.y};
    const int sides = Sides(size.x);
    Shapes::Profile profile = Shapes::Arc(-end, radii, -90, 0, QuarterSteps(sides));
    std::ranges::copy(Shapes::Arc(end, radii, 0, 90, QuarterSteps(sides)), std::back_inserter(profile));
    return Shapes::Revolve(profile, sides);
  }

  Surface Torus(const Json& value) const {
    const auto radii = Size<Vec2>(value);
    if (radii.x < 1e-3f) value.Fail("expected a ring radius above 0");
    const int sides = Sides(radii.x);
    const int tubeSides = std::min(TubeSides(radii.y), sides);
    const float arc = _part["arc"] ? _part["arc"].Between(1.0f, 360.0f) : 360;
    if (arc == 360) return Shapes::Revolve(Shapes::Arc({radii.x, 0}, Vec2(radii.y), 0, 360, tubeSides), sides);

    // A part that sets its sides spends at least half of them on the arc: 12 sides over 90 degrees
    // make 6 steps, not 3.
    const float share = _part["sides"] ? std::max(arc / 360, 0.5f) : arc / 360;
    const int steps = std::max(3, static_cast<int>(std::ceil(static_cast<float>(sides) * share)));
    std::vector<Vec3> path;
    for (int step = 0; step <= steps; ++step) {
      // The arc is centred on the forward axis, running from minus half to plus half of its angle.
      path.push_back(Yaw(arc * (static_cast<float>(step) / static_cast<float>(steps) - 0.5f)) * WorldForward * radii.x);
    }
    return Shapes::Tube(path, radii.y, tubeSides);
  }

  Surface Lathe(const Json& value) const {
    const auto outline = Points<Vec2>(value, 2);
    const float radius = std::ranges::max(outline, {}, [](Vec2 point) { return point.x; }).x;
    return Turn(Shapes::Lathe(outline, _part["open"].Or(false)), radius);
  }

  Surface Disc(const Json& value) const {
    const float radius = Length(value);
    // Running from the rim to the middle makes the edge's normal point up.
    return Turn(Shapes::Lathe({{radius, 0}, {0, 0}}, true), radius);
  }

  Surface Prism(const Json& value) const {
    Surface prism = Shapes::Prism(Points<Vec2>(value, 3), Length(_part["depth"]));
    if (prism.Indices.empty()) value.Fail("expected an outline that does not cross itself");
    return prism;
  }

  Surface Rod(const Json& value) const {
    const float radius = Length(_part["radius"]);
    return Shapes::Tube(Points<Vec3>(value, 2), radius, _part["sides"] ? Sides(radius) : TubeSides(radius));
  }

  Surface Quad(const Json& value) const { return Shapes::Quad(Size<Vec2>(value)); }

 private:
  // Rounds to the nearest quarter, so 13 sides give 3 steps and 14 give 4. With 3 sides or more
  // the result is at least 1, which Arc divides by.
  static int QuarterSteps(int sides) { return (sides + 2) / 4; }

  int DefaultSides(float radius) const {
    // Sides grow with the root of the enlarged radius and stay even, from 6 to 32: a radius of
    // 0.04 gives 1.5 + 2.4 = 3.9 pairs, rounded to 4, so 8 sides.
    const float pairs = 1.5f + 12 * std::sqrt(std::max(radius * _tessellation.Scale, 0.0f));
    return std::max(2 * static_cast<int>(std::lround(std::min(pairs, MostDefaultSides / 2.0f))), 6);
  }

  /// No more sides than keep the chords within the tolerance.
  int Coarsened(int sides, float radius) const {
    if (_tessellation.Tolerance <= 0) return sides;
    // The sag as a share of the radius, capped at 1. A chord of n sides sags by about (pi / n)^2 /
    // 2 of the radius, which solved for n gives the next line: radius 1 and tolerance 0.005 need
    // 31.4, so 32 sides.
    const float sag = _tessellation.Tolerance / std::max(radius * _tessellation.Scale, _tessellation.Tolerance);
    const float needed = glm::pi<float>() / std::sqrt(2 * sag);
    // Coarsening goes no lower than 4 sides, but a part that asks for 3 keeps them.
    return std::min(sides, std::max(4, static_cast<int>(std::ceil(std::min<float>(needed, MostSides)))));
  }

  int Sides(float radius) const {
    const Json sides = _part["sides"];
    return Coarsened(sides ? sides.Between(3, MostSides) : DefaultSides(radius), radius);
  }

  // Tubes get by with about three quarters of the sides: 8 become 7.
  int TubeSides(float radius) const { return Coarsened(DefaultSides(radius) * 3 / 4 + 1, radius); }

  float Round() const {
    const float round = _part["round"] ? Length(_part["round"]) : 0;
    // A bevel of no more than twice the tolerance is dropped, which leaves sharp edges and fewer
    // triangles.
    return round * _tessellation.Scale > 2 * _tessellation.Tolerance ? round : 0;
  }

  Surface Turn(const Shapes::Profile& profile, float radius) const {
    Surface surface = Shapes::Revolve(profile, Sides(radius));
    // Judged by the sides the part asks for, not the coarsened number, so a round shape reduced to
    // 4 sides for its size keeps its smooth shading.
    return _part["sides"].Or(MostSides) <= MostFacetedSides ? surface.Faceted() : surface;
  }

  const Json& _part;
  Tessellation _tessellation;
};

// A shape added here is at once accepted as a part's field, because IsShapeName looks it up in the
// same table.
const std::map<std::string_view, Surface (ShapeReader::*)(const Json&) const> Readers{
    {"box", &ShapeReader::Box},       {"cylinder", &ShapeReader::Cylinder}, {"cone", &ShapeReader::Cone},
    {"sphere", &ShapeReader::Sphere}, {"capsule", &ShapeReader::Capsule},   {"torus", &ShapeReader::Torus},
    {"lathe", &ShapeReader::Lathe},   {"prism", &ShapeReader::Prism},       {"rod", &ShapeReader::Rod},
    {"quad", &ShapeReader::Quad},     {"disc", &ShapeReader::Disc},
};

}  // namespace

bool IsShapeName(std::string_view field) {
  return Readers.contains(field);
}

Surface ReadShape(std::string_view shape, const Json& part, Tessellation tessellation) {
  return (ShapeReader(part, tessellation).*Readers.at(shape))(part[shape]);
}

}  // namespace kelvaro
