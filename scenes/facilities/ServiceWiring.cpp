/*
 * Wires the cash machine, benches, game machines, bins and decorations. Each starts from
 * AddBought, so it is solid and can be dismantled, and then takes its own points and numbers from
 * the record. Both kinds of game machine pass through WirePlay, so ArcadeMachine must remain
 * usable as a PlayStation.
 */
#include "game/Scripts/SaveObjectClass/ATM.h"
#include "game/Scripts/SaveObjectClass/GameRoom/PlayStation.h"
#include "game/Scripts/SaveObjectClass/Landscape.h"
#include "game/Scripts/SaveObjectClass/RestChair.h"
#include "game/Scripts/SaveObjectClass/RubbishBin.h"
#include "scenes/facilities/FacilityFamilies.h"

namespace kelvaro {
namespace {

constexpr float LongestPlay = 60;

void WirePlay(FacilityKit& kit, PlayStation& machine) {
  machine.ItemName = kit.Fields.Title();
  machine.Animation_int = kit.Fields.AtLeast("Animation_int", 0);
  machine.Animation_Time = kit.Fields["Animation_Time"].Between(0.0f, LongestPlay);
  // AddPoint leaves the footprint alone; only the exit point below, a stand, reserves floor.
  machine.EnterPoint = kit.AddPoint("Play", kit.Fields["Play"]);
  machine.FacingPoint = FacilityKit::AddFacing(*machine.EnterPoint);
  machine.ExitPoint = kit.AddStand(kit.Fields["Stand"]);
}

}  // namespace

void WireCashMachine(FacilityKit& kit) {
  auto& machine = kit.AddBought<ATM>();
  machine.EnterPoint = kit.AddStand(kit.Fields["Stand"]);
  // Users look at the machine itself, so no separate facing node is made.
  machine.FacingPoint = kit.Root;
  machine.AddSCQ = kit.Fields.Range("AddSCQ", 1);
}

void WireBench(FacilityKit& kit) {
  auto& bench = kit.AddBought<RestChair>();
  for (const Json& seat : kit.Fields["Seats"].Items()) {
    seat.AllowOnly({"At", "Stand"});
    // Seat n and entry point n come from the same record entry, so the two lists must grow
    // together.
    bench.SitPoints.emplace_back(kit.AddPoint("Seat", seat["At"]));
    bench.EnterPoints.emplace_back(kit.AddStand(seat["Stand"]));
  }
}

void WireGameMachine(FacilityKit& kit) {
  WirePlay(kit, kit.AddBought<PlayStation>());
}

void WireArcadeMachine(FacilityKit& kit) {
  WirePlay(kit, kit.AddBought<ArcadeMachine>());
}

// Litter falls in the shops too, and a decoration pleases the same in every one, so these two stand on any leased
// floor.
void WireBin(FacilityKit& kit) {
  kit.AddBought<RubbishBin>();
  kit.OnAnyLeasedFloor = true;
}

void WireDecoration(FacilityKit& kit) {
  kit.AddBought<Landscape>().Weight = kit.Fields["Weight"].Between(0.0f, 1.0f);
  // Finish reads this afterwards and then leaves the shape's shop at NoShop.
  kit.OnAnyLeasedFloor = true;
}

}  // namespace kelvaro
