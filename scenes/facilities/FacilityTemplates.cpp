/*
 * Turns the content's facility records into templates and keeps each facility's shape by title. A
 * record is wired once on a trial node, which yields the shape, and again on the real root
 * whenever its template runs. The shapes live in a System, so FindFacilityShape knows a title only
 * once its record has been registered.
 */
#include "scenes/facilities/FacilityTemplates.h"

#include <fmt/format.h>

#include <map>

#include "engine/data/ContentFiles.h"
#include "scenes/facilities/FacilityFamilies.h"

namespace kelvaro {
namespace {

struct FacilityShapes : System {
  // The transparent comparison lets a string_view be looked up without making a string.
  std::map<std::string, FacilityShape, std::less<>> ByTitle;
};

const std::map<std::string, void (*)(FacilityKit&)> WiringByClass{
    {"Shelf", WireShelf},
    {"Hamburger", WireGrill},
    {"Chips", WireFryer},
    {"Beverage", WireDispenser},
    {"PickupCounter", WirePickupCounter},
    {"DiningTable", WireDiningTable},
    {"ATM", WireCashMachine},
    {"RestChair", WireBench},
    {"PlayStation", WireGameMachine},
    {"ArcadeMachine", WireArcadeMachine},
    {"RubbishBin", WireBin},
    {"Landscape", WireDecoration},
    {"JanitorCart", WireJanitorCart},
    {"RestockingMachine", WireStaffStation},
    {"LockerRoom", WireChangingRoom},
};

FacilityShape Wire(const Json& record, const CatalogueLibrary& catalogue, Node& root) {
  // The kit lives only for this call, so wiring may hand out its nodes and components but must not
  // let a callback keep the kit itself.
  FacilityKit kit(record, catalogue, root);
  const auto name = kit.Fields["Class"].As<std::string>();
  const auto wiring = WiringByClass.find(name);
  if (wiring == WiringByClass.end()) kit.Fields["Class"].Fail("there is no class \"{}\"", name);
  wiring->second(kit);
  // Must follow the wiring: the shape depends on the stands it added and on OnAnyLeasedFloor.
  return kit.Finish();
}

void Register(const Json& record, const std::shared_ptr<const CatalogueLibrary>& catalogue) {
  // Wiring one copy now finds every mistake in the record at the start, and not when the player buys it.
  Node trial("Trial");
  const FacilityShape shape = Wire(record, *catalogue, trial);
  const auto title = record["Title"].As<std::string>();
  // For a title already there, emplace keeps the first shape and returns false.
  if (!World::Use<FacilityShapes>().ByTitle.emplace(title, shape).second) {
    record.Named(title)["Title"].Fail("is the title of another facility too");
  }
  // The callback outlives this call, so it captures the record by value and a share in the
  // catalogue.
  Templates::Register("Prefabs/Facility/" + title, [record, catalogue](Node& root) { Wire(record, *catalogue, root); });
}

}  // namespace

void RegisterFacilityTemplates(const std::shared_ptr<const CatalogueLibrary>& catalogue) {
  for (const Json& file : ContentFiles::ReadAll("facilities")) {
    for (const Json& record : file.Items()) Register(record, catalogue);
  }
}

const FacilityShape* FindFacilityShape(std::string_view title) {
  const auto& shapes = World::Use<FacilityShapes>().ByTitle;
  const auto shape = shapes.find(title);
  return shape == shapes.end() ? nullptr : &shape->second;
}

}  // namespace kelvaro
