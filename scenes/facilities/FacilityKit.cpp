#include "scenes/facilities/FacilityKit.h"

#include <algorithm>

#include "scenes/facilities/FacilityPictures.h"

namespace kelvaro {
namespace {

/// The square of floor that a standing character needs.
const Vec3 StandingRoom{0.5f, 0, 0.5f};
/// The path graph keeps characters this far from an obstacle, so a patch reaches that much further.
constexpr float PatchMargin = 0.5f;
/// A model that reaches no further than this past its solid, as a rim or a knob does, needs nothing more to keep the
/// player's view out of it.
constexpr float Overreach = 0.02f;

Bounds Standing(Vec3 size, Vec3 at = Vec3(0)) {
  return Bounds::Around(at + WorldUp * size.y / 2.0f, size);
}

Vec3 ReadSize(const Json& field) {
  const auto size = field.As<Vec3>();
  if (std::min({size.x, size.y, size.z}) <= 0) field.Fail("expected three sizes above 0");
  return size;
}

}  // namespace

Node& AddBlock(Node& parent, std::string name, int layer, Vec3 size, Vec3 at) {
  Node& block = parent.AddChild(std::move(name));
  block.Layer = layer;
  block.Add<BoxCollider>(size, Standing(size, at).Center());
  return block;
}

FacilityKit::FacilityKit(const Json& record, const CatalogueLibrary& catalogue, Node& root)
    : Fields(record),
      Catalogue(catalogue),
      Root(root),
      Body(root.Add<ModelRenderer>(Models::Read(Fields["Model"]))),
      Highlight(root.Add<Outline>()),
      Solid(ReadSize(Fields["Solid"])),
      _footprint(Standing(Solid)) {
  // Goods on display and hired staff hang below the root too, and are no part of its outline.
  Highlight.SetRenderers({Body});
}

InteractItem& FacilityKit::MakeSolid(int layer) {
  Root.Layer = layer;
  Root.Add<BoxCollider>(Solid, Standing(Solid).Center());
  // Leaves, canopies and signs beyond the solid part would let the player walk, or jump, into what is drawn.
  const Bounds drawn = Body.GetModel().Box;
  const Bounds solid = Standing(Solid);
  if (glm::any(glm::lessThan(drawn.Min, solid.Min - Overreach)) ||
      glm::any(glm::greaterThan(drawn.Max, solid.Max + Overreach))) {
    Node& overhang = Root.AddChild("Overhang");
    overhang.Layer = Layers::Overhang;
    overhang.Add<BoxCollider>(drawn.Size(), drawn.Center());
  }
  return MakeInteractive(Root);
}

InteractItem& FacilityKit::MakeInteractive(Node& node) {
  auto& item = node.Add<InteractItem>();
  Outline* outline = &Highlight;
  item.OnInteractEvent.Add(outline, [outline] { outline->SetEnabled(true); });
  item.OnCancelInteractEvent.Add(outline, [outline] { outline->SetEnabled(false); });
  return item;
}

void FacilityKit::OfferDismantling(SaveObjectClass& facility) {
  Buttons().InteractSprite_3 = FacilityPictures::Dismantle;
  Buttons().InteractEvent_3.Add(&facility, &SaveObjectClass::Dismantle);
}

Node& FacilityKit::AddPoint(std::string name, const Json& pose) {
  const auto values = pose.As<std::vector<float>>();
  if (values.size() != 3 && values.size() != 4) pose.Fail("expected [x, y, z] or [x, y, z, yaw]");
  return Root.AddChild(std::move(name), {values[0], values[1], values[2]}, Yaw(values.size() == 4 ? values[3] : 0));
}

Node& FacilityKit::AddStand(const Json& pose) {
  Node& stand = AddPoint("Stand", pose);
  _footprint.Include(stand.LocalPosition() - StandingRoom / 2.0f);
  _footprint.Include(stand.LocalPosition() + StandingRoom / 2.0f);
  return stand;
}

Node& FacilityKit::AddFacing(Node& point) {
  return point.AddChild("Facing", WorldForward);
}

Node& FacilityKit::AddModel(const std::string& field) {
  return Root.AddChild(field).Add<ModelRenderer>(Models::Read(Fields[field])).GetNode();
}

Node& FacilityKit::AddModel(const std::string& field, const Json& pose) {
  return AddPoint(field, pose).Add<ModelRenderer>(Models::Read(Fields[field])).GetNode();
}

FacilityShape FacilityKit::Finish() {
  Fields.RefuseUnread();
  // Square, so that it covers the facility however it is turned.
  Root.Get<SaveObjectClass>()->_UpdateGraphSize = Vec2(std::max(Solid.x, Solid.z) + 2 * PatchMargin);
  FacilityShape shape{&Body.GetModel(), _footprint};
  const auto* item = Catalogue.Find<DataObject_Item>(Fields.Title());
  if (item && !OnAnyLeasedFloor) shape.FloorShopIndex = item->ShopIndex;
  return shape;
}

}  // namespace kelvaro
