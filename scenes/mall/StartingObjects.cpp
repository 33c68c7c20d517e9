/*
 * Creates the objects of a new game from their templates, with stock on the shelves. Adding and
 * checking share Build, so the check meets the same failures as a real start.
 */
#include "scenes/mall/StartingObjects.h"

#include "engine/core/Templates.h"
#include "game/Scripts/SaveObjectClass/Shelf.h"
#include "game/catalogue/Goods/GoodsItem.h"

namespace kelvaro {
namespace {

/// Where the player's own placing puts things, too.
constexpr float StandingHeight = 0.01f;

void StockSlot(ShelfPoint& slot, const Json& stock, const CatalogueLibrary& catalogue) {
  stock.AllowOnly({"goods", "units"});
  const auto* goods = catalogue.Find<GoodsItem>(stock["goods"].As<std::string>());
  // The null test comes first, as unknown goods have no PlaceName to compare.
  if (!goods || goods->PlaceName != slot.PlaceName) stock["goods"].Fail("names no goods that fit this shelf");
  slot.AddItem(*goods, 0);
  // With a Capacity.y of 12, both 0 and 13 units are refused.
  slot.AddItem(stock["units"].Between(1, slot.Capacity.y));
}

/// The stock goes onto this one copy and not into the template, so a shelf that the player buys is empty.
std::unique_ptr<Node> Build(const ObjectPlan& object, const CatalogueLibrary& catalogue) {
  std::unique_ptr<Node> node = Templates::Build({"Prefabs/" + object.Template.As<std::string>()});
  if (!node) object.Template.Fail("there is no such template");
  node->SetLocalPosition(object.Place.At + WorldUp * StandingHeight);
  node->SetLocalRotation(Yaw(object.Place.Heading));
  // Leaves before the search for a Shelf, so objects without stock need not be shelves.
  if (!object.Stock) return node;

  const auto* shelf = node->Get<Shelf>();
  const std::vector<Json> stock = object.Stock.Items();
  if (!shelf || stock.size() > shelf->ShelfPoints.size()) object.Stock.Fail("needs more shelf slots than there are");
  // Fills from the first slot on: two entries on a shelf of four leave the last two as the
  // template has them.
  for (std::size_t slot = 0; slot < stock.size(); ++slot) StockSlot(*shelf->ShelfPoints[slot], stock[slot], catalogue);
  return node;
}

}  // namespace

// `object.Shop` is used as an index without a check, so it must be within `mall.Shops`. Each
// shop's root takes over ownership of the new node.
void AddStartingObjects(const Mall& mall, const MallPlan& plan, const CatalogueLibrary& catalogue) {
  for (const ObjectPlan& object : plan.Objects)
    mall.Shops[object.Shop]->SaveObjectRoot->Adopt(Build(object, catalogue));
}

void CheckStartingObjects(const MallPlan& plan, const CatalogueLibrary& catalogue) {
  // The result is dropped at once; only the failures matter.
  for (const ObjectPlan& object : plan.Objects) Build(object, catalogue);
}

}  // namespace kelvaro
