/*
 * Rasterises large triangles into a small grid whose cells hold one over the depth of the nearest
 * face, with 0 for nothing. `Clear` comes first, since it sizes the grid and sets the near
 * distance that the rest depend on. All `Add` and `Block` calls should precede the `Hides`
 * questions they are meant to affect.
 */
#include "engine/graphics/drawing/OcclusionBuffer.h"

#include <algorithm>

namespace kelvaro {
namespace {

/// Keeps rounding from letting a face hide what lies flat on it.
constexpr float DepthMargin = 1.01f;
/// In cells, doubled. A sliver hides next to nothing.
constexpr float SmallestArea = 4;

// Clamped before the cast, as a float too large for an int has no defined result. `size` itself is
// allowed because it can serve as an end.
int Cell(float place, int size) {
  return static_cast<int>(std::clamp(place, 0.0f, static_cast<float>(size)));
}

/// The cells whose centres lie from `low` to `high`: the first, and one past the last.
Vec2i Span(float low, float high, int size) {
  // From 1.2 to 3.6 lie the centres 1.5, 2.5 and 3.5, and the result is 1 and 4.
  return {Cell(low + 0.5f, size), Cell(high + 0.5f, size)};
}

}  // namespace

void OcclusionBuffer::Clear(float near) {
  _near = near;
  _nearness.assign(std::size_t{Width} * Height, 0);
}

// Cuts the triangle at the near distance before projecting, since dividing by a w of zero or less
// would make nonsense of it. The cut leaves no corners, three or four, and the fan at the end
// fills them as one or two triangles.
void OcclusionBuffer::Add(const std::array<Vec4, 3>& triangle) {
  std::array<Vec3, 4> clipped;
  std::size_t count = 0;
  for (std::size_t i = 0; i < triangle.size(); ++i) {
    const Vec4 from = triangle[i];
    const Vec4 to = triangle[(i + 1) % triangle.size()];
    if (from.w >= _near) clipped[count++] = Project(from);
    if ((from.w >= _near) != (to.w >= _near)) {
      clipped[count++] = Project(glm::mix(from, to, (_near - from.w) / (to.w - from.w)));
    }
  }
  for (std::size_t i = 2; i < count; ++i) Fill(clipped[0], clipped[i - 1], clipped[i]);
}

void OcclusionBuffer::Block(Vec2 from, Vec2 to) {
  const Vec2i columns = Span(from.x * Width, to.x * Width, Width);
  const Vec2i rows = Span(from.y * Height, to.y * Height, Height);
  for (int y = rows[0]; y < rows[1]; ++y) {
    const auto row = _nearness.begin() + std::ptrdiff_t{y} * Width;
    // Nothing that `Add` lets through is nearer than this, so later faces cannot weaken the block.
    std::fill(row + columns[0], row + columns[1], 1 / _near);
  }
}

bool OcclusionBuffer::Hides(const Bounds& box, const Mat4& toClip) const {
  Bounds cover;
  for (int corner = 0; corner < 8; ++corner) {
    const Vec4 point = toClip * Vec4(glm::mix(box.Min, box.Max, glm::bvec3(corner & 1, corner & 2, corner & 4)), 1);
    // A box that reaches past the near distance cannot be projected whole, so it counts as seen.
    // Written this way, the test also catches NaN.
    if (!(point.w >= _near)) return false;
    if (corner == 0) cover = {Project(point), Project(point)};
    cover.Include(Project(point));
  }

  // A cell knows only its centre, so the ring of cells round the box must be hidden too.
  const Vec2i columns = Span(cover.Min.x - 1, cover.Max.x + 1, Width);
  const Vec2i rows = Span(cover.Min.y - 1, cover.Max.y + 1, Height);
  // The whole box is judged by its nearest corner, and one cell that is not clearly nearer is
  // enough to show it.
  const auto isOpen = [&](float nearness) { return nearness <= cover.Max.z * DepthMargin; };
  for (int y = rows[0]; y < rows[1]; ++y) {
    const auto row = _nearness.begin() + std::ptrdiff_t{y} * Width;
    if (std::any_of(row + columns[0], row + columns[1], isOpen)) return false;
  }
  return true;
}

Vec3 OcclusionBuffer::Project(Vec4 point) {
  // A point in the middle of the view at depth 2 lands on 96, 54 with a nearness of 0.5.
  return {(Vec2(point) / point.w + 1.0f) * Vec2(Width, Height) / 2.0f, 1 / point.w};
}

void OcclusionBuffer::Fill(Vec3 a, Vec3 b, Vec3 c) {
  // Front faces run clockwise.
  const Vec3 plane = glm::cross(b - a, c - a);
  // `plane.z` is twice the area in cells, and its sign tells which way the corners run. It must be
  // read before the swaps below, which can reverse them.
  if (!(plane.z < -SmallestArea)) return;
  // How much the nearness changes per cell across and down, from the plane through the three
  // corners.
  const Vec2 slope = -Vec2(plane) / plane.z;

  // Three swaps order the corners by height, so the edge from `a` to `c` spans all rows and the
  // other two share them at `b`.
  if (a.y > b.y) std::swap(a, b);
  if (b.y > c.y) std::swap(b, c);
  if (a.y > b.y) std::swap(a, b);
  const Vec2i rows = Span(a.y, c.y, Height);
  for (int y = rows[0]; y < rows[1]; ++y) {
    const float height = static_cast<float>(y) + 0.5f;
    const auto edge = [&](Vec3 from, Vec3 to) {
      // The lower limit keeps a level edge from dividing by zero.
      return glm::mix(from.x, to.x, (height - from.y) / std::max(to.y - from.y, 1e-6f));
    };
    const float longSide = edge(a, c);
    const float shortSide = height <= b.y ? edge(a, b) : edge(b, c);
    const Vec2i columns = Span(std::min(longSide, shortSide), std::max(longSide, shortSide), Width);
    // The nearness at the centre of column 0, even if the face does not reach it. The loop adds
    // the slope from there and keeps the nearer value in each cell.
    const float atLeft = a.z + glm::dot(slope, Vec2(0.5f, height) - Vec2(a));
    const auto row = _nearness.begin() + std::ptrdiff_t{y} * Width;
    for (int x = columns[0]; x < columns[1]; ++x) row[x] = std::max(row[x], atLeft + slope.x * static_cast<float>(x));
  }
}

}  // namespace kelvaro
