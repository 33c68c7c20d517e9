/*
 * Builds the tools for the player's hands and registers them with Templates under "Tools/" names.
 * AddTool does what they share: the aim mask, three button pictures and the three events that lead
 * to OnHand_1 to OnHand_3. AddBoxTool puts a button for throwing the box away on top of that, and
 * the builders below choose masks and pictures.
 */
#include "scenes/hands/Tools.h"

#include "game/Layers.h"
#include "game/Scripts/Interact/MaterialTool.h"
#include "game/Scripts/Interact/PackageBoxNull.h"
#include "game/Scripts/Interact/PlaceGoods.h"
#include "game/Scripts/Interact/PlaceGoodsPlate.h"
#include "scenes/hands/Ghost.h"
#include "scenes/hands/HandsContent.h"

namespace kelvaro {
namespace {

const HandPictures& Pictures() {
  return HandsContent::Get().Pictures;
}

// The events are connected even where a picture is left empty, so a tool's OnHand methods have to
// fit the pictures given here: slot 1 leads to OnHand_1, and so on.
template <class Tool>
Tool& AddTool(Node& node, LayerMask aimsAt, const Sprite& first, const Sprite& second, const Sprite& third) {
  HandTool& tool = node.Add<Tool>();
  tool._LayerMask = aimsAt;
  tool.InteractSprite_1 = first;
  tool.InteractSprite_2 = second;
  tool.InteractSprite_3 = third;
  tool.InteractEvent_1.Add(&tool, &HandItem::OnHand_1);
  tool.InteractEvent_2.Add(&tool, &HandItem::OnHand_2);
  tool.InteractEvent_3.Add(&tool, &HandItem::OnHand_3);
  return static_cast<Tool&>(tool);
}

// For tools that hold a full box. The third button is fixed as putting down, so callers choose the
// first and, if they need it, the second.
template <class Tool>
Tool& AddBoxTool(Node& node, LayerMask aimsAt, const Sprite& first, const Sprite& second = {}) {
  Tool& tool = AddTool<Tool>(node, aimsAt, first, second, Pictures().PutDown);
  tool.RemovePackageBoxSprite = Pictures().ThrowAway;
  tool.RemovePackageBoxEvent.Add(&tool, &BoxTool::RemovePackageBox);
  return tool;
}

template <class Tool>
void BuildStockingTool(Node& node) {
  AddBoxTool<Tool>(node, Layers::StockingAim, Pictures().Stock);
}

// Differs from BuildStockingTool in its aim: the ground instead of StockingAim.
template <class Tool>
void BuildMaterialTool(Node& node) {
  AddBoxTool<Tool>(node, Layers::Ground, Pictures().Stock);
}

// Uses AddTool, not AddBoxTool, because throwing away is the first button here and putting down
// the second.
void BuildEmptyBox(Node& node) {
  auto& tool = AddTool<PackageBoxNull>(node, Layers::Ground, Pictures().ThrowAway, Pictures().PutDown, {});
  // A box that has just run empty reaches the cart from where the full one did.
  tool.Distance = HandTool::UsualDistance;
}

// The one box tool here with a second button, which turns the item. It aims with one mask and
// tests for overlaps with another.
void BuildPlacingTool(Node& node) {
  auto& tool = AddBoxTool<PlaceItem>(node, Layers::PlacingAim, Pictures().Place, Pictures().Turn);
  tool.OverlapBox_LayerMask = Layers::BlocksPlacing;
  tool._Tag = Layers::FloorTag;
  AddGhost(tool);
}

void BuildPlate(Node& node) {
  AddTool<PlaceGoodsPlate>(node, Layers::Ground, Pictures().Serve, {}, Pictures().PutAway);
}

}  // namespace

// PackageBox asks for "Tools/PackageBoxNull" by this very name, so a renamed entry needs its users
// changed too.
void RegisterTools() {
  Templates::Register("Tools/PackageBoxNull", BuildEmptyBox);
  Templates::Register("Tools/PlaceGoods", BuildStockingTool<PlaceGoods>);
  Templates::Register("Tools/PlaceGoods_Fastfood", BuildStockingTool<PlaceGoods_Fastfood>);
  Templates::Register("Tools/PlaceGoods_Hamburger", BuildMaterialTool<PlaceGoods_Hamburger>);
  Templates::Register("Tools/PlaceGoods_Chips", BuildMaterialTool<PlaceGoods_Chips>);
  Templates::Register("Tools/PlaceGoods_Beverage", BuildMaterialTool<PlaceGoods_Beverage>);
  Templates::Register("Tools/PlaceItem", BuildPlacingTool);
  Templates::Register("Tools/PlaceGoodsPlate", BuildPlate);
}

}  // namespace kelvaro
