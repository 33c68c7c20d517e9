#include <fmt/format.h>

#include "engine/data/ContentFiles.h"
#include "game/Scripts/SaveObjectClass/Shelf.h"
#include "scenes/facilities/FacilityFamilies.h"
#include "scenes/facilities/FacilityPictures.h"

namespace kelvaro {
namespace {

const Material Allowed{.Tint{0.25f, 0.6f, 1, 0.4f}, .Shader = Shading::Unlit};
const Material Refused{.Tint{1, 0.25f, 0.25f, 0.4f}, .Shader = Shading::Unlit};
/// A slot's collider is this much wider and higher than the slot, so that the aim does not slip between two.
constexpr float AimSlack = 0.06f;
/// How far it stands out of the shelf's own collider, which would otherwise take the aim.
constexpr float AimLead = 0.02f;

struct SlotSizes : System {
  Json ByPlace = ContentFiles::Read("slots.json");
};

Vec3 ReadSlotSize(const Json& place) {
  const auto name = place.As<std::string>();
  const Json size = World::Use<SlotSizes>().ByPlace[name];
  if (!size) place.Fail("there is no kind of slot \"{}\"", name);
  return size.As<Vec3>();
}

ShelfPoint& AddSlot(Node& node, std::string place, Vec3 size) {
  auto& slot = node.Add<ShelfPoint>();
  slot.PlaceName = std::move(place);
  slot.Box = node.AddChild("Preview", WorldUp * size.y / 2.0f);
  slot.Box->SetLocalScale(size);
  slot.Box->SetActive(false);
  slot.BoxMeshRenderer = slot.Box->Add<ModelRenderer>("SlotPreview");
  slot.BoxBlue = Allowed;
  slot.BoxRed = Refused;
  return slot;
}

/// The slot's own box, drawn out to the side of the shelf that `stand` is on.
void AddAimCollider(Node& slot, Vec3 size, const Node& stand, Vec3 solid) {
  const Vec3 depthAxis = slot.LocalRotation() * WorldForward;
  const float side = glm::dot(stand.LocalPosition() - slot.LocalPosition(), depthAxis) < 0 ? -1 : 1;
  const float toFace = std::abs(glm::dot(solid / 2.0f, depthAxis)) - side * glm::dot(slot.LocalPosition(), depthAxis);

  Bounds box = Bounds::Around(WorldUp * size.y / 2.0f, size + Vec3(AimSlack, AimSlack, 0));
  box.Include(WorldForward * side * (toFace + AimLead));
  slot.Layer = Layers::ShelfPoint;
  slot.Add<BoxCollider>(box.Size(), box.Center());
}

void AddStandingPoint(FacilityKit& kit, Shelf& shelf, const Json& record) {
  record.AllowOnly({"At", "Slots"});
  Tolvo::ShelfInteractivePoint stand{kit.AddStand(record["At"]), {}};
  for (const Json& number : record["Slots"].Items()) {
    const auto index = static_cast<std::size_t>(number.Between(0, static_cast<int>(shelf.ShelfPoints.size()) - 1));
    stand.ShelfPoints.push_back(shelf.ShelfPoints[index]);
    // The floor where a slot's customers stand is known to be free, so its unloaded box lands there.
    if (!shelf.InteractivePoints[index]) shelf.InteractivePoints[index] = stand.Point;
  }
  shelf.ShelfInteractivePoints.push_back(std::move(stand));
}

}  // namespace

void WireShelf(FacilityKit& kit) {
  auto& shelf = kit.AddBought<Shelf>();
  shelf.ShelfDismantleLocalized = {"Shelf.StillStocked"};
  kit.Buttons().InteractSprite_2 = FacilityPictures::Unload;
  kit.Buttons().InteractEvent_2.Add(&shelf, &Shelf::Unload);

  const Json place = kit.Fields["PlaceName"];
  const Vec3 size = ReadSlotSize(place);
  const std::vector<Json> poses = kit.Fields["Slots"].Items();
  if (poses.empty()) kit.Fields["Slots"].Fail("is empty");
  for (const Json& pose : poses) {
    shelf.ShelfPoints.emplace_back(AddSlot(kit.AddPoint("Slot", pose), place.As<std::string>(), size));
  }

  shelf.InteractivePoints.resize(poses.size());
  for (const Json& stand : kit.Fields["Stands"].Items()) AddStandingPoint(kit, shelf, stand);
  for (std::size_t index = 0; index < poses.size(); ++index) {
    if (!shelf.InteractivePoints[index]) poses[index].Fail("no standing point lists this slot");
    AddAimCollider(shelf.ShelfPoints[index]->GetNode(), size, *shelf.InteractivePoints[index], kit.Solid);
  }
}

}  // namespace kelvaro
