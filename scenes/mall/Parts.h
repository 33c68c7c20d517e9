// The builders of the mall's parts.
#pragma once

#include "scenes/mall/MallPlan.h"

namespace kelvaro {

class Escalator;

/// The concourse is the service area's floor.
void BuildConcourse(ShopManager& service, const MallPlan& plan);
/// What is placed on the unit's floor belongs to `floorOwner`.
void BuildShopUnit(ShopManager& shop, const UnitPlan& unit, ShopManager& floorOwner);
Escalator& BuildEscalator(Node& parent, const EscalatorPlan& plan);
void BuildPassage(Node& parent, const PassagePlan& plan);
/// The storeys above and below, the railings and the planters.
void BuildScenery(Node& parent, const MallPlan& plan);

}  // namespace kelvaro
