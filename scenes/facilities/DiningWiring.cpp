/*
 * Wires the kitchen and dining facilities from their records, adding the class first and then its
 * points, models and buttons. The kitchen ones go through AddKitchenFixture, and the grill and the
 * fryer share WireCooker, which sees them as a Cooker. Lists that belong together, such as a
 * table's seats and dishes, are filled in one pass, so an index means the same seat or slot in
 * each of them.
 */
#include <span>

#include "game/Scripts/SaveObjectClass/Beverage.h"
#include "game/Scripts/SaveObjectClass/Cooker.h"
#include "game/Scripts/SaveObjectClass/DiningTable.h"
#include "game/Scripts/SaveObjectClass/PickupCounter.h"
#include "scenes/facilities/FacilityFamilies.h"
#include "scenes/facilities/FacilityPictures.h"

namespace kelvaro {
namespace {

// T needs an `_Outline` member; it gets the same outline that the kit's interaction events switch
// on and off.
template <class T>
T& AddKitchenFixture(FacilityKit& kit) {
  T& fixture = kit.AddBought<T>();
  fixture._Outline = kit.Highlight;
  return fixture;
}

void WireCooker(FacilityKit& kit, Cooker& cooker) {
  cooker.InteractivePoint = kit.AddStand(kit.Fields["Stand"]);
  cooker.FoodMaterial.Tint = Models::ReadColor(kit.Fields["Raw"]);
  cooker.FinishedFoodMaterial.Tint = Models::ReadColor(kit.Fields["Done"]);
  for (const Json& pose : kit.Fields["Slots"].Items()) {
    cooker.FoodMeshRenderers.emplace_back(kit.AddModel("Portion", pose).Get<ModelRenderer>());
    cooker.FoodProgress.push_back(Cooker::EmptySlot);
  }
  // Taken after the loop above, which fills FoodProgress: with four slots an earlier layout may
  // name 0 to 3.
  const int lastSlot = static_cast<int>(cooker.FoodProgress.size()) - 1;
  for (const Json& layout : kit.Fields["EarlierSlots"].Items()) {
    Cooker::Layout& slots = cooker.EarlierSlots.emplace_back();
    for (const Json& slot : layout.Items()) slots.push_back(static_cast<std::size_t>(slot.Between(0, lastSlot)));
    // With four slots now, the layout [0, 2, 3] passes and one of four entries is refused.
    if (slots.size() >= cooker.FoodProgress.size()) layout.Fail("expected fewer slots than there are now");
  }
}

}  // namespace

void WireGrill(FacilityKit& kit) {
  WireCooker(kit, AddKitchenFixture<Hamburger>(kit));
}

void WireFryer(FacilityKit& kit) {
  WireCooker(kit, AddKitchenFixture<Chips>(kit));
}

void WireDispenser(FacilityKit& kit) {
  auto& dispenser = AddKitchenFixture<Beverage>(kit);
  dispenser.InteractivePoint = kit.AddStand(kit.Fields["Stand"]);
  dispenser.ModeMeshRenderer = kit.Body;
  // The model's first material is the machine; each of the others is the liquid of one cup.
  for (Material& liquid : std::span(kit.Body.Materials).subspan(1)) {
    liquid.Shader = Shading::Liquid;
    // Progress entry n belongs to material n + 1, so a body with three materials gets two cups.
    dispenser.BeverageProgress.push_back(0);
  }
}

void WirePickupCounter(FacilityKit& kit) {
  auto& counter = AddKitchenFixture<PickupCounter>(kit);
  // Buttons() finds its InteractItem only because AddBought has already made the root solid.
  kit.Buttons().InteractSprite_1 = FacilityPictures::TakePlate;
  kit.Buttons().InteractEvent_1.Add(&counter, &PickupCounter::GetPlate);

  const std::vector<Json> trays = kit.Fields["Trays"].Items();
  // Checked before the loop and the two meals below, which index the trays without another test.
  if (trays.size() != PickupCounter::Trays) kit.Fields["Trays"].Fail("expected two trays");
  for (std::size_t index = 0; index < trays.size(); ++index) {
    trays[index].AllowOnly({"At", "Stand"});
    counter.InteractivePoints[index] = kit.AddStand(trays[index]["Stand"]);
  }
  counter.Food_1 = kit.AddModel("Meal", trays[0]["At"]);
  counter.Food_2 = kit.AddModel("Meal", trays[1]["At"]);
}

void WireDiningTable(FacilityKit& kit) {
  auto& table = kit.AddBought<DiningTable>();
  kit.Buttons().InteractSprite_1 = FacilityPictures::ClearTable;
  kit.Buttons().InteractEvent_1.Add(&table, [&table] { table.ClearFoods(true); });

  for (const Json& seat : kit.Fields["Seats"].Items()) {
    seat.AllowOnly({"At", "Stand", "Food"});
    table.InteractivePoints.emplace_back(kit.AddStand(seat["Stand"]));
    table.SitPoints.emplace_back(kit.AddPoint("Seat", seat["At"]));
    table.FoodPoints.emplace_back(kit.AddPoint("Food", seat["Food"]));
    // The dishes share the food point's pose and start hidden.
    table.Foods.emplace_back(kit.AddModel("Dishes", seat["Food"]))->SetActive(false);
  }
  if (table.SitPoints.empty()) kit.Fields["Seats"].Fail("is empty");
}

}  // namespace kelvaro
