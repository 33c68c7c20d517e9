/*
 * Turns one part's transform fields into a list of matrices. The list starts with the part's own
 * placement, and repeats, ring and mirror then each multiply what is there so far, so their order
 * matters. Each moves the copies in the group's space, after the part's own transform.
 */
#include "engine/graphics/modelling/Placement.h"

#include <glm/gtc/matrix_transform.hpp>

namespace kelvaro {
namespace {

constexpr int MostCopies = 20000;

Mat4 OwnMatrix(const Json& part) {
  const Json scale = part["scale"];
  const Json turn = part["turn"];
  const Vec3 factors = scale.IsList() ? scale.As<Vec3>() : Vec3(scale.Or(1.0f));
  // A zero factor would flatten the part and leave its matrix without an inverse, which normals
  // need. Negative factors pass and mirror the part.
  if (factors.x * factors.y * factors.z == 0) scale.Fail("must not be 0");
  const Quat rotation = turn.IsList() ? Euler(turn.As<Vec3>()) : Yaw(turn.Or(0.0f));
  return glm::scale(glm::translate(Mat4(1), part["at"].Or(Vec3(0))) * glm::mat4_cast(rotation), factors);
}

/// Replaces each copy by a series of them, each one `stride` on from the last.
void Multiply(std::vector<Placement>& copies, const Json& count, const auto& stride) {
  // The limit shrinks as copies grow: with 100 already there, at most 200 times are allowed. A
  // count of 1 changes nothing.
  const int times = count.Between(1, MostCopies / static_cast<int>(copies.size()));
  const std::vector<Placement> firsts = copies;
  for (int step = 1; step < times; ++step) {
    const Mat4 move = stride(static_cast<float>(step));
    for (const Placement& first : firsts) {
      copies.push_back({move * first.Matrix, first.Step + static_cast<std::size_t>(step)});
    }
  }
}

void Repeat(std::vector<Placement>& copies, const Json& repeat) {
  // The count comes first, then the stride: 3, 2, 0, 0 adds copies shifted by 2 and 4 along x.
  const auto row = repeat.As<Vec4>();
  Multiply(copies, repeat.Items()[0],
           [&](float step) { return glm::translate(Mat4(1), Vec3(row[1], row[2], row[3]) * step); });
}

void Mirror(std::vector<Placement>& copies, Vec3 flip) {
  for (const Placement& first : std::vector(copies)) {
    copies.push_back({glm::scale(Mat4(1), flip) * first.Matrix, first.Step, first.AcrossX || flip.x < 0});
  }
}

}  // namespace

std::vector<Placement> ReadPlacements(const Json& part) {
  std::vector<Placement> copies{{OwnMatrix(part)}};
  if (const Json repeat = part["repeat"]) {
    const std::vector<Json> items = repeat.Items();
    // A list of rows makes a grid, as each row repeats the result of the last; a plain list of
    // numbers is one row.
    for (const Json& row : !items.empty() && items[0].IsList() ? items : std::vector{repeat}) Repeat(copies, row);
  }
  if (const Json ring = part["ring"]) {
    // Turns about the group's origin, so a ring of 4 adds copies at 90, 180 and 270 degrees.
    Multiply(copies, ring, [&](float step) { return glm::mat4_cast(Yaw(360 * step / ring.As<float>())); });
  }
  if (const Json mirror = part["mirror"]) {
    const auto axes = mirror.As<std::string>();
    if (axes != "x" && axes != "z" && axes != "xz") mirror.Fail(R"(expected "x", "z" or "xz")");
    // For "xz" the second mirror also doubles the first one's copies, which makes four of each.
    if (axes != "z") Mirror(copies, {-1, 1, 1});
    if (axes != "x") Mirror(copies, {1, 1, -1});
  }
  return copies;
}

}  // namespace kelvaro
