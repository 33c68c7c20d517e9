// Static architecture merged into one mesh, with its soft light painted into the corners' colours.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "scenes/mall/MallPlan.h"

namespace kelvaro {

/// The colour in less than full `light`. Shade deepens it as well, since a pastel that is only darkened turns grey.
inline Color Shaded(Color colour, float light) {
  const float shade = 1 - light;
  return {glm::pow(Vec3(colour), Vec3(1 + 3 * shade)) * (1 - shade / 2), colour.a};
}

class Chunk {
 public:
  struct Corner {
    Vec3 Position;
    Color Colour;
  };

  /// Turns a tile's own colour into what is seen at a point.
  using Lighting = std::function<Color(Color colour, Vec3 point)>;

  /// Has `node` draw the chunk of that name. `fill` runs only the first time that the world needs it.
  static void Show(Node& node, const std::string& name, const std::function<void(Chunk&)>& fill);

  /// For what is added next: 0 is lit by the sun and the sky alone, 1 shines at its full colour.
  float Glow = 0;

  /// The corners go round it, either way.
  void AddFace(const std::array<Corner, 4>& corners, Vec3 normal);
  /// A face rising from the level line between two points. Seen from its front, `from` is on the left.
  void AddUpright(Vec3 from, Vec3 to, float height, Color bottom, Color top);
  void AddBox(const Bounds& box, Color colour);
  void AddTiles(const FloorArea& area, float height, const TilePattern& pattern, const Lighting& lighting);
  void AddModel(const Model& model, const Spot& spot = {});

 private:
  Model _model;
};

}  // namespace kelvaro
