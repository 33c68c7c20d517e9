// Builds the mall from its plan: the shops, the escalators, the courier's passage, the scenery and the path graph.
#pragma once

#include <vector>

#include "game/Scripts/Shop/Escalator.h"
#include "scenes/mall/MallPlan.h"

namespace kelvaro {

/// What the store's managers are given, in the plan's order.
struct Mall {
  std::vector<Handle<ShopManager>> Shops;
  std::vector<Handle<ShopManager>> OtherShops;
  std::vector<Handle<Escalator>> Escalators;
};

Mall BuildMall(Node& scene, const MallPlan& plan);

}  // namespace kelvaro
