#include "scenes/catalogue/GoodsTemplates.h"

#include <fmt/format.h>
#include <algorithm>

#include "engine/graphics/ModelRenderer.h"
#include "game/Scripts/Interact/PlacePoint/PlacePoint_Item.h"

namespace kelvaro {
namespace {

/// Goods for this kind of slot hang from a rail along the slot's top.
constexpr std::string_view HangingPlace = "Hanging";
constexpr float UsualHandSize = 0.3f;
constexpr int MostPlacesInLine = 16;

struct PlacedModel {
  const Model* Shape;
  Vec3 At{0};
  Quat Turn = NoRotation;
  float Scale = 1;

  Node& AddTo(Node& parent) const {
    Node& node = parent.AddChild(Shape->Name, At, Turn);
    node.SetLocalScale(Scale);
    node.Add<ModelRenderer>(*Shape);
    return node;
  }
};

Bounds TurnedBounds(const Model& model, Quat turn) {
  Bounds bounds = Bounds::Around(turn * model.Box.Center(), Vec3(0));
  for (const Vertex& vertex : model.Vertices) bounds.Include(turn * vertex.Position);
  return bounds;
}

Vec3i ReadPlaces(const Json& field) {
  const auto places = field.As<Vec3i>();
  if (places != glm::clamp(places, 1, MostPlacesInLine)) {
    field.Fail(fmt::format("expected numbers from 1 to {}", MostPlacesInLine));
  }
  return places;
}

/// The units of a full slot: the back row first, each row from the bottom up and from the viewer's left.
std::vector<PlacedModel> ArrangeDisplay(const Model& model, RecordFields& fields, Vec3 slot, bool hanging) {
  const Vec3i places = ReadPlaces(fields["Places"]);
  const Quat turn = Yaw(fields["Turn"].Or(0.0f));
  const Bounds unit = TurnedBounds(model, turn);

  // Garments hang at a slant, one overlapping the next; anything else needs a whole place to itself.
  const Vec3 needed = unit.Size() * Vec3(hanging ? 1 : places.x, places.y, places.z);
  if (glm::any(glm::greaterThan(needed, slot))) {
    fields["Places"].Fail(fmt::format("needs {:.3f} x {:.3f} x {:.3f}, but the slot is {} x {} x {}", needed.x,
                                      needed.y, needed.z, slot.x, slot.y, slot.z));
  }

  const Vec3 gaps = Vec3(places - 1);
  Vec3 pitch = glm::min(slot / Vec3(places), (slot - unit.Size()) / glm::max(gaps, 1.0f));
  pitch.y = unit.Size().y;
  Vec3 first = Flat(Vec3(1, 0, -1) * pitch * gaps / 2.0f - unit.Center());
  first.y = (hanging ? slot.y - needed.y : 0) - unit.Min.y;

  // Rows stand a little to one side and the other, within the slot, so that the front row does not hide the
  // back one unit for unit: two violins one behind the other read as one with two scrolls.
  const float spare = slot.x - (gaps.x * pitch.x + unit.Size().x);
  const float stagger = hanging ? 0 : std::clamp(spare, 0.0f, pitch.x / 2) / 2;
  std::vector<PlacedModel> units;
  for (int row = 0; row < places.z; ++row) {
    const float aside = places.z > 1 ? (row % 2 == 0 ? stagger : -stagger) : 0;
    for (int layer = 0; layer < places.y; ++layer) {
      for (int column = 0; column < places.x; ++column) {
        units.push_back({&model, first + pitch * Vec3(-column, layer, row) + Vec3(aside, 0, 0), turn});
      }
    }
  }
  return units;
}

void TurnAbout(std::vector<PlacedModel>& units) {
  const Quat halfTurn = Yaw(180);
  for (PlacedModel& unit : units) {
    unit.At = halfTurn * unit.At;
    unit.Turn = halfTurn * unit.Turn;
  }
}

Template RegisterDisplay(std::string path, std::vector<PlacedModel> units) {
  Templates::Register(path, [units = std::move(units)](Node& root) {
    auto& display = root.Add<PlacePoint_Item>();
    for (const PlacedModel& unit : units) display.Items.emplace_back(unit.AddTo(root));
  });
  return {std::move(path)};
}

/// The model stands upright on the grip, shrunk if any side is longer than `size`. Poses turn it from there.
Template RegisterHeld(std::string path, const Model& model, float size) {
  const Vec3 sides = model.Box.Size();
  const PlacedModel held{.Shape = &model, .Scale = std::min(1.0f, size / std::max({sides.x, sides.y, sides.z}))};
  Templates::Register(path, [held](Node& root) { held.AddTo(root); });
  return {std::move(path)};
}

}  // namespace

void RegisterGoodsTemplates(GoodsItem& goods, RecordFields& fields, const Json& slots) {
  const Model& model = Models::Read(fields["Model"]);
  goods.Icon = Sprite::OfModel(model.Name);

  const Model& held = fields["HandModel"] ? Models::Read(fields["HandModel"]) : model;
  const float size = fields["HandSize"] ? fields["HandSize"].Between(0.05f, 1.0f) : UsualHandSize;
  goods.GoodsHandItem = RegisterHeld("Goods/Hand/" + goods.Title, held, size);
  if (const Json pack = fields["Pack"]) {
    goods.PackHandItem = RegisterHeld("Goods/Pack/" + goods.Title, Models::Read(pack), size);
  }

  // Fast-food materials go into machines and are never on display.
  if (dynamic_cast<GoodsItem_Fastfood*>(&goods)) return;
  const Json slot = slots[goods.PlaceName];
  if (!slot) fields["PlaceName"].Fail("there is no kind of slot \"{}\"", goods.PlaceName);
  std::vector<PlacedModel> units = ArrangeDisplay(model, fields, slot.As<Vec3>(), goods.PlaceName == HangingPlace);
  // Clothing customers look along their slot's forward axis, so those slots point into the rack.
  if (dynamic_cast<GoodsItem_ClothingShop*>(&goods)) TurnAbout(units);
  goods.Prefab = RegisterDisplay("Goods/Display/" + goods.Title, std::move(units));
}

}  // namespace kelvaro
