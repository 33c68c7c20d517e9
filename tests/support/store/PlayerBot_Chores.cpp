/*
 * Turns a player's shop chores into walking, aiming and button presses, and judges most of them by
 * what changed in the game, not by the press alone. Nearly every chore depends on what the hands
 * hold: a box has to be fetched before it can be unpacked, placed or thrown away, and `ServeMeal`
 * takes a plate first if none is held. Handles are tested again after presses and waits, because
 * frames pass there and the thing may be gone.
 */
#include <algorithm>

#include "game/Scripts/Interact/PlaceGoods.h"
#include "game/Scripts/Interact/PlaceGoodsPlate.h"
#include "game/Scripts/Interact/PlaceItem.h"
#include "game/Scripts/Manager/GameManager.h"
#include "tests/support/store/PlayerBot.h"

namespace kelvaro {
namespace {

/// Far enough from a facility's spot not to stand in what is placed there.
constexpr float PlacingDistance = 1.9f;
constexpr float GhostSettles = 0.25f;
constexpr float LongestCooking = 30;

// Null when the hands are empty or hold another kind of tool, so callers use it as a test too.
template <class Tool>
Tool* Held() {
  return dynamic_cast<Tool*>(PlayerBot::Hands().TargetHandItem.Get());
}

// One finished portion is enough, however far the others have got.
bool HasPortionDone(const Cooker& cooker) {
  return std::ranges::max(cooker.FoodProgress) >= cooker.FoodMaxTime;
}

template <class Machine>
Handle<Machine> FindLoaded(const Node& shop) {
  return shop.FindIf<Machine>([](const Machine& machine) { return !machine.IsEmpty(); });
}

}  // namespace

// The box is tested again after `Use`, and only its being in the hands counts as success.
bool PlayerBot::Fetch(Handle<PackageBox> box) {
  return box && Use(box->GetNode(), 1) && box && Hands().TargetPackageBox == box;
}

// The frame played after aiming lets the game take in the new view before the caller presses.
bool PlayerBot::AimTool(Handle<Node> thing) {
  const HandTool* tool = Held<HandTool>();
  if (!tool || !AimAt(thing, tool->_LayerMask, tool->Distance)) return false;
  PlayFrame();
  return true;
}

int PlayerBot::Unpack(Handle<Node> target, int units) {
  const Handle<PackageBox> box = Hands().TargetPackageBox;
  // A box that has gone counts as holding nothing, so the loop below ends without touching it.
  const auto left = [&] { return box ? box->Quantity : 0; };
  if (left() <= 0 || !AimTool(target)) return 0;
  int moved = 0;
  for (; moved < units && left() > 0; ++moved) {
    const int before = left();
    // A press that moves nothing ends the work: with 3 units in the box and room for 2, the third
    // press leaves the quantity at 1 and the result is 2.
    if (!Press(1) || left() == before) break;
  }
  return moved;
}

int PlayerBot::Stock(Handle<ShelfPoint> slot, int units) {
  return slot ? Unpack(slot->GetNode(), units) : 0;
}

int PlayerBot::Feed(Handle<KitchenFixture> machine, int units) {
  return machine ? Unpack(machine->GetNode(), units) : 0;
}

bool PlayerBot::HoldOver(Vec3 spot, float yaw) {
  const Handle<PlaceItem> tool = Held<PlaceItem>();
  if (!tool) return false;
  const Grid& grid = *GameManager::Instance->_Grid;
  const Vec3 cell = Flat(grid.CellCenter(grid.WorldToCell(spot)));
  // The ray starts one unit above the cell and is two long, so it finds a floor up to one unit
  // below.
  const auto floor = Physics::Raycast(cell + WorldUp, -WorldUp, 2, tool->_LayerMask);
  if (!floor || !AimAt(floor->Collider->GetNode(), {cell}, tool->_LayerMask, tool->Distance, PlacingDistance)) {
    return false;
  }
  // For a yaw of 90, a tool at 30 is 60 degrees off and is turned again, while one at 60 is near
  // enough.
  while (tool && std::abs(DeltaAngle(tool->AngleY, yaw)) > 45) {
    if (!Press(2)) return false;
  }
  Wait(GhostSettles);
  // The preview must be showing and lie less than half a cell from the centre, or the thing would
  // land in a neighbouring cell.
  return tool && tool->ModeTransform->ActiveSelf() &&
         glm::length(Flat(tool->ModeTransform->Position() - cell)) < grid.CellSize / 2;
}

Handle<Node> PlayerBot::PlaceAt(Vec3 spot, float yaw) {
  if (!HoldOver(spot, yaw)) return {};
  const Handle<PackageBox> box = Hands().TargetPackageBox;
  const int before = box->Quantity;
  // The floor is looked up before the press, because the tool that gives the distance and layers
  // may be gone after it.
  const auto floor = Physics::Raycast(Hands().Position(), Hands().GetNode().Forward(), Held<PlaceItem>()->Distance,
                                      Held<PlaceItem>()->_LayerMask);
  if (!Press(1) || (box && box->Quantity == before)) return {};
  // The newest child of the shop's root is taken to be the thing just placed.
  return *floor->Collider->GetNode().FindInParents<ShopManager>()->SaveObjectRoot->Children().back();
}

bool PlayerBot::UsePlate(Handle<KitchenFixture> fixture) {
  return fixture && Held<PlaceGoodsPlate>() && AimTool(fixture->GetNode()) && Press(1);
}

bool PlayerBot::ServeMeal(Handle<PickupCounter> counter) {
  if (!counter || (!Held<PlaceGoodsPlate>() && !Use(counter->GetNode(), 1))) return false;
  const Node& shop = *counter->GetNode().Parent();
  const auto takePortion = [&](Handle<Cooker> cooker) {
    // A cooker that disappears ends the wait at once, and `UsePlate` then fails on the empty
    // handle.
    return cooker && WaitUntil([&] { return !cooker || HasPortionDone(*cooker); }, LongestCooking) && UsePlate(cooker);
  };
  const Handle<Cooker> fryer = FindLoaded<Chips>(shop);
  const Handle<Cooker> grill = FindLoaded<Hamburger>(shop);
  // The plate goes to drink, fryer, grill and counter in turn, and the first failure stops the
  // round. Success needs the plate to have left the hands.
  return UsePlate(FindLoaded<Beverage>(shop)) && takePortion(fryer) && takePortion(grill) && UsePlate(counter) &&
         !Held<PlaceGoodsPlate>();
}

bool PlayerBot::PutDown() {
  return Held<HandTool>() && Press(3) && !Held<HandTool>();
}

bool PlayerBot::ThrowAway() {
  const auto* cart = World::Root().Find<JanitorCart>();
  return cart && Held<BoxTool>() && AimTool(cart->GetNode()) && Press(1) && !Hands().TargetPackageBox;
}

}  // namespace kelvaro
