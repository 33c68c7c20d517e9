/*
 * Builds the nodes for package boxes and litter and registers their builders with Templates under
 * "Prefabs/" names. Both builders start with a renderer and MakePickable, then wire the
 * InteractItem events to the component that reacts, PackageBox or Rubbish. A ResourceName is the
 * registered name without "Prefabs/", so the two have to change together.
 */
#include "scenes/hands/LooseObjects.h"

#include "engine/physics/RigidBody.h"
#include "engine/ui/Canvas.h"
#include "game/Layers.h"
#include "game/Scripts/Interact/InteractItem.h"
#include "game/Scripts/SaveObjectClass/PackageBox.h"
#include "game/Scripts/SaveObjectClass/Rubbish.h"
#include "scenes/hands/HandsContent.h"

namespace kelvaro {
namespace {

// On a box 0.4 m deep the front face lies at z 0.2, so the label floats 4 mm before it and does
// not flicker into the cardboard.
const Vec3 LabelCenter{0, 0.15f, 0.204f};
// At 1000 units to the metre the label is 0.23 m square.
const Vec2 LabelUnits{230, 230};
constexpr float LabelUnitsPerMetre = 1000;
constexpr float LabelViewDistance = 20;
/// Larger than any litter, so that a thumb can aim at it.
const Vec3 LitterAimSize{0.5f, 0.25f, 0.5f};

/// Gives `node` its outline, its collider and the picture of its one button.
InteractItem& MakePickable(Node& node, int layer, Vec3 size, const Sprite& picture) {
  node.Layer = layer;
  node.Add<Outline>();
  // The collider is raised by half its height so that it stands on the node's origin: a box 0.36 m
  // high gets its centre at 0.18 and spans 0 to 0.36.
  node.Add<BoxCollider>(size, WorldUp * size.y / 2.0f);
  auto& item = node.Add<InteractItem>();
  item.InteractSprite_1 = picture;
  return item;
}

void BuildPackageBox(Node& node) {
  node.Add<ModelRenderer>("PackageBox");
  InteractItem& item = MakePickable(node, Layers::Box, PackageBoxSize, HandsContent::Get().Pictures.OpenBox);
  node.Add<RigidBody>().CollidesWith = Layers::StopsBoxes;

  auto& obstacle = node.Add<PathObstacle>();
  // Half the diagonal of the footprint, so the circle covers the corners however the box is
  // turned: for 0.5 by 0.4 m it is about 0.32 m.
  obstacle.Radius = glm::length(Vec2(PackageBoxSize.x, PackageBoxSize.z)) / 2;
  obstacle.Carves = true;

  auto& box = node.Add<PackageBox>();
  box.ResourceName = "PackageBox";
  box._PathObstacle = obstacle;
  // Box and obstacle refer to each other: the box keeps the obstacle, and the obstacle calls back
  // into the box, so both belong on the same node.
  obstacle.OnShoved = {&box, &PackageBox::Shove};
  obstacle.OnRest = {&box, &PackageBox::Settle};
  box.AutoInitialize = true;
  // Has to match the name that RegisterTools gives the empty box.
  box.PackageBoxNullPlace = {"Tools/PackageBoxNull"};
  box.UICanvasRoot = node.AddChild("Icons");
  box.Icon_1 = AddBoxLabel(*box.UICanvasRoot, 0).Add<Image>();
  box.Icon_2 = AddBoxLabel(*box.UICanvasRoot, 180).Add<Image>();

  Outline* outline = node.Get<Outline>();
  item.OnInteractEvent.Add(outline, [outline] { outline->SetEnabled(true); });
  item.OnCancelInteractEvent.Add(outline, [outline] { outline->SetEnabled(false); });
  item.InteractEvent_1.Add(&box, &PackageBox::Open);
}

void BuildLitter(Node& node, const std::string& resourceName, const Model& model) {
  node.Add<ModelRenderer>(model);
  InteractItem& item = MakePickable(node, Layers::Litter, LitterAimSize, HandsContent::Get().Pictures.PickLitter);
  auto& litter = node.Add<Rubbish>();
  litter.ResourceName = resourceName;
  litter._Outline = node.Get<Outline>();
  item.OnInteractEvent.Add(&litter, &Rubbish::Show);
  item.OnCancelInteractEvent.Add(&litter, &Rubbish::Hide);
  item.InteractEvent_1.Add(&litter, &Rubbish::Pick);
}

}  // namespace

void RegisterLooseObjects() {
  Templates::Register("Prefabs/PackageBox", BuildPackageBox);
  // The lambda copies the pair, but the model is still reached through its pointer when the
  // builder runs, so it must exist as long as the template is in use.
  for (const auto& kind : HandsContent::Get().Litter) {
    Templates::Register("Prefabs/" + kind.first, [kind](Node& node) { BuildLitter(node, kind.first, *kind.second); });
  }
}

std::vector<Template> LitterTemplates() {
  std::vector<Template> templates;
  for (const auto& kind : HandsContent::Get().Litter) templates.push_back({"Prefabs/" + kind.first});
  return templates;
}

Node& AddBoxLabel(Node& box, float yaw) {
  Node& label = box.AddChild("Label", Yaw(yaw) * LabelCenter, Yaw(yaw));
  Canvas::AddInWorld(label, LabelUnits, LabelUnitsPerMetre).ViewDistance = LabelViewDistance;
  return label;
}

}  // namespace kelvaro
