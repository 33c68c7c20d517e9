/*
 * Gathers faces, boxes, tiles and whole models into a single mesh, so that one renderer draws them
 * all. Show looks the mesh up by name and, if there is none yet, lets the caller's fill function
 * add to an empty chunk, then hands the result to Models. The Add methods append vertices first
 * and then indices counted from the first new vertex. Glow is read at the moment of adding, so it
 * must be set beforehand.
 */
#include "scenes/mall/Chunk.h"

#include <algorithm>

#include "engine/graphics/ModelRenderer.h"

namespace kelvaro {
namespace {

std::uint8_t ToByte(float share) {
  return ToBytes(Color(share)).x;
}

}  // namespace

// A name that is already known wins over `fill`, so two different shapes need two names, and
// `fill` must not depend on which node asked first.
void Chunk::Show(Node& node, const std::string& name, const std::function<void(Chunk&)>& fill) {
  const std::string modelName = "Mall/" + name;
  const Model* model = Models::Find(modelName);
  if (!model) {
    Chunk chunk;
    chunk._model.Name = modelName;
    fill(chunk);
    model = &Models::Add(std::move(chunk._model));
  }
  node.Add<ModelRenderer>(*model);
}

// The first three corners show which way the outline turns. If that disagrees with `normal`,
// corners 1 and 3 swap: with `first` 8 the triangles are 8, 9, 10 and 8, 10, 11, or else 8, 11, 10
// and 8, 10, 9. The corners must be flat and convex, as the face is split from corner 0 to corner
// 2.
void Chunk::AddFace(const std::array<Corner, 4>& corners, Vec3 normal) {
  const auto first = static_cast<std::uint32_t>(_model.Vertices.size());
  for (const Corner& corner : corners) {
    _model.Vertices.push_back({corner.Position, normal, ToBytes(corner.Colour), 0, 0, ToByte(Glow)});
  }
  const Vec3 facing = glm::cross(corners[1].Position - corners[0].Position, corners[2].Position - corners[0].Position);
  const std::uint32_t next = first + (glm::dot(facing, normal) > 0 ? 1 : 3);
  const std::uint32_t last = first + (glm::dot(facing, normal) > 0 ? 3 : 1);
  _model.Indices.insert(_model.Indices.end(), {first, next, first + 2, first, first + 2, last});
}

// The two points must differ in x or z, or the normal has no direction.
void Chunk::AddUpright(Vec3 from, Vec3 to, float height, Color bottom, Color top) {
  const Vec3 rise = WorldUp * height;
  AddFace({{{from, bottom}, {to, bottom}, {to + rise, top}, {from + rise, top}}},
          glm::normalize(glm::cross(WorldUp, to - from)));
}

// For each axis the other two span the side: axis 1 has normal y, across z and along x. The same
// corner order serves both opposite sides because AddFace settles the winding.
void Chunk::AddBox(const Bounds& box, Color colour) {
  for (int axis = 0; axis < 3; ++axis) {
    const Mat4 unit(1);
    const Vec3 normal = unit[axis];
    const Vec3 across = Vec3(unit[(axis + 1) % 3]) * box.Size();
    const Vec3 along = Vec3(unit[(axis + 2) % 3]) * box.Size();
    const auto addSide = [&](Vec3 at, Vec3 facing) {
      AddFace({{{at, colour}, {at + across, colour}, {at + across + along, colour}, {at + along, colour}}}, facing);
    };
    addSide(box.Min, -normal);
    addSide(box.Min + normal * box.Size(), normal);
  }
}

void Chunk::AddTiles(const FloorArea& area, float height, const TilePattern& pattern, const Lighting& lighting) {
  // Counted from the origin, so that the pattern runs on from one area into the next.
  const Vec2i first = glm::floor(area.Min / pattern.Tile);
  // Tiles cut by the edge are included and clamped: with 1 m tiles, an area from -0.5 to 2.5 gives
  // columns -1 to 2, the outer two half as wide.
  const Vec2i end = glm::ceil(area.Max / pattern.Tile);
  const auto count = static_cast<int>(pattern.Colours.size());
  for (int row = first.y; row < end.y; ++row) {
    for (int column = first.x; column < end.x; ++column) {
      // The remainder of a negative number is negative in C++, so `count` is added: -3 with two
      // colours gives -1, then 1. The pattern must hold at least one colour.
      const Color colour = pattern.Colours[static_cast<std::size_t>(((column + row) % count + count) % count)];
      const auto corner = [&](int x, int z) {
        const Vec2 at = glm::clamp(Vec2(column + x, row + z) * pattern.Tile, area.Min, area.Max);
        const Vec3 point{at.x, height, at.y};
        return Corner{point, lighting(colour, point)};
      };
      AddFace({corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)}, WorldUp);
    }
  }
}

void Chunk::AddModel(const Model& model, const Spot& spot) {
  const auto first = static_cast<std::uint32_t>(_model.Vertices.size());
  const Quat turn = Yaw(spot.Heading);
  for (Vertex vertex : model.Vertices) {
    vertex.Position = spot.At + turn * vertex.Position;
    vertex.Normal = turn * vertex.Normal;
    // Parts of the model that shine more than the chunk keep their own glow.
    vertex.Glow = std::max(vertex.Glow, ToByte(Glow));
    _model.Vertices.push_back(vertex);
  }
  for (const std::uint32_t index : model.Indices) _model.Indices.push_back(first + index);
}

}  // namespace kelvaro
