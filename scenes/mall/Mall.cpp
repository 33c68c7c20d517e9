#include "scenes/mall/Mall.h"

#include "engine/navigation/PathGraph.h"
#include "game/Layers.h"
#include "scenes/mall/Parts.h"

namespace kelvaro {
namespace {

/// Saved positions are in the shop's own space, so they stay good if its unit is ever moved.
ShopManager& AddShop(Node& parent, const ShopTerms& terms, const UnitPlan* unit) {
  auto& shop = (unit ? unit->Room.Place : Spot()).AddTo(parent, terms.FileName).Add<ShopManager>();
  terms.ApplyTo(shop);
  shop.SaveObjectRoot = shop.GetNode().AddChild("SaveObjectRoot");
  return shop;
}

void AddPathGraph(Node& mall) {
  constexpr float Headroom = 2;
  auto& graph = mall.Add<PathGraph>();
  graph.Layers = Layers::WalkedRound;
  graph.Walkable = MaskOf(Layers::Floor);
  graph.Loose = MaskOf(Layers::Box);
  for (const Handle<BoxCollider>& collider : mall.FindAll<BoxCollider>()) {
    if (collider->GetNode().Layer != Layers::Floor) continue;
    graph.Area.Include(collider->WorldBounds().Min);
    graph.Area.Include(collider->WorldBounds().Max + WorldUp * Headroom);
  }
}

}  // namespace

Mall BuildMall(Node& scene, const MallPlan& plan) {
  Node& node = scene.AddChild("Mall");
  Mall mall;
  for (const ShopTerms& terms : plan.Shops) {
    const UnitPlan* unit = plan.UnitOf(terms);
    ShopManager& shop = AddShop(node, terms, unit);
    unit ? BuildShopUnit(shop, *unit, shop) : BuildConcourse(shop, plan);
    mall.Shops.emplace_back(shop);
  }
  // No customer sets out for these, so their floors enlarge the service area, where benches and plants count.
  for (const ShopTerms& terms : plan.OtherShops) {
    const UnitPlan* unit = plan.UnitOf(terms);
    ShopManager& shop = AddShop(node, terms, unit);
    BuildShopUnit(shop, *unit, *mall.Shops.front());
    mall.OtherShops.emplace_back(shop);
  }
  for (const EscalatorPlan& escalator : plan.Escalators) mall.Escalators.emplace_back(BuildEscalator(node, escalator));
  BuildPassage(node, plan.Passage);
  BuildScenery(node, plan);
  AddPathGraph(node);
  return mall;
}

}  // namespace kelvaro
