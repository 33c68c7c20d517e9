// One wiring function for each class of facility.
#pragma once

#include "scenes/facilities/FacilityKit.h"

namespace kelvaro {

void WireShelf(FacilityKit& kit);

void WireGrill(FacilityKit& kit);
void WireFryer(FacilityKit& kit);
void WireDispenser(FacilityKit& kit);
void WirePickupCounter(FacilityKit& kit);
void WireDiningTable(FacilityKit& kit);

void WireCashMachine(FacilityKit& kit);
void WireBench(FacilityKit& kit);
void WireGameMachine(FacilityKit& kit);
void WireArcadeMachine(FacilityKit& kit);
void WireBin(FacilityKit& kit);
void WireDecoration(FacilityKit& kit);

// These come with the mall and cannot be dismantled.
void WireJanitorCart(FacilityKit& kit);
void WireStaffStation(FacilityKit& kit);
void WireChangingRoom(FacilityKit& kit);

}  // namespace kelvaro
