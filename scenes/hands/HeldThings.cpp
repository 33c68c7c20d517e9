/*
 * Builds what the player can carry, the box with its label and the plate with its food, as nodes
 * below the hands. Everything is made once, up front, and stored in the fields of InteractPlayer.
 * The poses come from HandsContent, and each model passes through AddHeldModel, which marks it as
 * in hand.
 */
#include "scenes/hands/HeldThings.h"

#include "engine/graphics/ModelRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Theme.h"
#include "scenes/hands/HandsContent.h"
#include "scenes/hands/LooseObjects.h"

namespace kelvaro {
namespace {

/// The share of the box's label, from the bottom, that the count takes.
constexpr float CountShare = 0.3f;
constexpr float CountFontSize = 56;

Node& AddPosed(Node& parent, std::string name, const HeldPose& pose) {
  Node& node = parent.AddChild(std::move(name), pose.At, pose.Turn);
  node.SetLocalScale(pose.Scale);
  return node;
}

// `model` names both the node and the model; without a pose it sits at its parent's origin,
// unturned and at full size.
Node& AddHeldModel(Node& parent, const std::string& model, const HeldPose& pose = {}) {
  Node& node = AddPosed(parent, model, pose);
  node.Add<ModelRenderer>(model).InHand = true;
  return node;
}

Node& AddStrip(Node& label, std::string name, float bottom, float top) {
  Node& strip = label.AddChild(std::move(name));
  auto& area = strip.Add<RectTransform>();
  area.AnchorMin = {0, bottom};
  area.AnchorMax = {1, top};
  return strip;
}

void AddHeldBox(InteractPlayer& hands, const HandsContent& content) {
  Node& box = AddPosed(hands.GetNode(), "HeldBox", content.Box);
  hands.PackageBoxInfo = box;
  // Both models hang under the one posed node, so they occupy the same place in the hands.
  hands.PackageBoxInfo_Box = AddHeldModel(box, "PackageBox");
  hands.PackageBoxInfo_NullBox = AddHeldModel(box, "PackageBoxOpen");
  hands.PackageBoxInfo_Localized_PCS = {"Unit.Pieces"};

  Node& label = AddBoxLabel(*hands.PackageBoxInfo_Box, 0);
  hands.PackageBoxInfo_Icon = AddStrip(label, "Icon", CountShare, 1).Add<Image>();
  auto& count = AddStrip(label, "Quantity", 0, CountShare).Add<Label>();
  count.FontSize = CountFontSize;
  count.Style = FontStyle::Bold;
  count.Tint = Theme::Colour("Ink");
  count.Wrap = false;
  count.ShrinkTo = 0.4f;
  hands.PackageBoxInfo_QuantityText = count;
}

void AddPlate(InteractPlayer& hands, const HandsContent& content) {
  Node& plate = AddHeldModel(hands.GetNode(), "MealTray", content.Plate);
  // Hiding the plate hides the food too, which is added below it.
  plate.SetActive(false);
  hands._FoodPlate = plate;
  // The three food poses are relative to the plate, not to the hands, so moving the plate carries
  // them along.
  hands._FoodPlate_Food1 = AddHeldModel(plate, "DrinkCup", content.Drink);
  hands._FoodPlate_Food2 = AddHeldModel(plate, "Fries", content.Fries);
  hands._FoodPlate_Food3 = AddHeldModel(plate, "Burger", content.Burger);
  hands._FoodPlateHandItem = {"Tools/PlaceGoodsPlate"};
}

}  // namespace

void AddHeldThings(InteractPlayer& hands) {
  AddHeldBox(hands, HandsContent::Get());
  AddPlate(hands, HandsContent::Get());
}

}  // namespace kelvaro
