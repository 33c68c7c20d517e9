/*
 * Makes the colliders and the lettering that the mall's builders share. Floors and kept-clear
 * areas are boxes from AddSolid that differ in layer and height.
 */
#include "scenes/mall/Fittings.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/Layers.h"

namespace kelvaro {
namespace {

// Floors grow downwards from their top, so a floor at height 0 fills -0.4 to 0.
constexpr float FloorThickness = 0.4f;
// Measured up from the parent's origin.
constexpr float KeptClearHeight = 2;

constexpr float FontSize = 96;
// In canvas units, as wide as six letter heights.
const Vec2 LetteringRoom{FontSize * 6, FontSize * 1.6f};
/// In letter heights: from farther away nobody could read it.
constexpr float ReadingDistance = 140;

}  // namespace

Node& AddSolid(Node& parent, int layer, const Bounds& box) {
  Node& solid = parent.AddChild("Solid");
  solid.Layer = layer;
  solid.Add<BoxCollider>(box.Size(), box.Center());
  return solid;
}

Node& AddFloor(Node& parent, const FloorArea& area, float height) {
  Node& floor = AddSolid(parent, Layers::Floor, area.Between(height - FloorThickness, height));
  floor.Name = "Floor";
  return floor;
}

void KeepClear(Node& parent, const FloorArea& area, int layer) {
  AddSolid(parent, layer, area.Between(0, KeptClearHeight));
}

void AddLettering(Node& parent, const Spot& spot, const std::string& text, float size, Color colour) {
  Node& board = spot.AddTo(parent, "Lettering");
  // Letters of 96 units must come out `size` metres tall: 0.24 m needs 400 units to the metre,
  // which makes the canvas 1.44 m wide and visible up to 33.6 m. `size` must be above 0.
  Canvas::AddInWorld(board, LetteringRoom, FontSize / size).ViewDistance = size * ReadingDistance;

  Node& line = board.AddChild("Text");
  line.Add<RectTransform>().SizeDelta = LetteringRoom;
  auto& label = line.Add<Label>();
  label.Text = text;
  label.FontSize = FontSize;
  label.Style = FontStyle::Bold;
  label.Tint = colour;
  // Text too long for the room stays on its one line.
  label.Wrap = false;
}

}  // namespace kelvaro
