/*
 * Builds the placing tool's ghost in two stages. AddGhost makes the wireframe cube and its
 * collider at once and leaves a callback in ShapeGhost; when that runs for an item, Shape fits the
 * cube to the footprint and adds the arrow and the model. An item without a facility shape changes
 * nothing.
 */
#include "scenes/hands/Ghost.h"

#include "game/Layers.h"
#include "scenes/facilities/FacilityTemplates.h"

namespace kelvaro {
namespace {

constexpr float Opacity = 0.7f;
/// How much of the wireframe's colour the model takes on.
constexpr float TintShare = 0.65f;
/// From the front of the footprint to the middle of the arrow.
constexpr float ArrowGap = 0.22f;

void Shape(PlaceItem& tool, const FacilityShape& shape) {
  tool.FloorShopIndex = shape.FloorShopIndex;
  Node& cube = tool.CubeBoxCollider->GetNode();
  // Moving and scaling the node fits the collider and the wireframe together.
  cube.SetLocalPosition(shape.Footprint.Center());
  cube.SetLocalScale(shape.Footprint.Size());

  Node& ghost = *tool.ModeTransform;
  ghost.AddChild("Arrow", WorldForward * (shape.Footprint.Max.z + ArrowGap)).Add<ModelRenderer>("GhostArrow");
  ModelRenderer* body = &ghost.AddChild("Body").Add<ModelRenderer>(*shape.Body);
  tool.OnTint = {body, [body](Color colour) {
                   // Pure red (1, 0, 0) gives (1, 0.35, 0.35) at opacity 0.7, so the tint never
                   // hides the model's colours entirely.
                   const Color tint{glm::mix(Vec3(1), Vec3(colour), TintShare), Opacity};
                   body->Materials.fill({.Tint = tint});
                 }};
}

}  // namespace

void AddGhost(PlaceItem& tool) {
  tool.ModeTransform = tool.GetNode().AddChild("Ghost");
  Node& cube = tool.ModeTransform->AddChild("Cube");
  cube.Layer = Layers::Marker;
  tool.CubeBoxCollider = cube.Add<BoxCollider>();
  tool.CubeMeshRenderer = cube.Add<ModelRenderer>("GhostCube");
  tool.CubeMeshRenderer->Materials[0].Shader = Shading::Wireframe;
  tool.ShapeGhost = {&tool, [&tool](const DataObject_Item& item) {
                       if (const FacilityShape* shape = FindFacilityShape(item.Title)) Shape(tool, *shape);
                     }};
}

}  // namespace kelvaro
