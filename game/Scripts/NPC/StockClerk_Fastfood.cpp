/*
 * Chooses and runs the restaurant clerk's jobs. Refills go through the shared FetchGoods and
 * Refill, with a charge for each machine filled. A meal run instead reports to the station, claims
 * a counter, gathers burger, chips and drink on the plate, and puts them on a free tray. Whether
 * the plate is showing tells the end of the run if there is anything to carry back.
 */
#include "game/Scripts/NPC/StockClerk_Fastfood.h"

#include "game/Scripts/Manager/GameManager.h"
#include "game/Scripts/SaveObjectClass/Beverage.h"
#include "game/Scripts/SaveObjectClass/Cooker.h"
#include "game/Scripts/SaveObjectClass/PickupCounter.h"

namespace kelvaro {
namespace {

template <class Machine>
Stand StandAt(const Machine& machine) {
  return Stand::At(machine.InteractivePoint->Position());
}

/// The refill comes first, and stays when the gold does not cover it.
void Charge(int cost) {
  GameManager::Instance->TryRemoveGold(cost, false);
}

// Charged once per machine, so a trip that fills two grills costs 300.
void Load(Cooker& cooker, int cost) {
  cooker.AddAllFood();
  cooker.RefreshFood();
  Charge(cost);
}

// FirstReady calls IsReady for either kind of machine, and the overload taken depends on the
// machine's type.
bool IsReady(const Cooker& cooker) {
  return cooker.HasFood();
}

bool IsReady(const Beverage& dispenser) {
  return !dispenser.IsEmpty();
}

bool HasFreeTray(const PickupCounter& counter) {
  return !counter.Food_1Activate || !counter.Food_2Activate;
}

}  // namespace

bool StockClerk_Fastfood::StartJob() {
  // The order is the priority: each call starts its job and gives true, which keeps the later ones
  // from being tried.
  return SearchTable() || StartRefill(&StockClerk_Fastfood::GoHamburger) ||
         StartRefill(&StockClerk_Fastfood::GoChipses) || StartRefill(&StockClerk_Fastfood::GoBeverages) || StartMeal();
}

template <class Machine>
bool StockClerk_Fastfood::StartRefill(Routine (StockClerk_Fastfood::*trip)(std::vector<Handle<Machine>>)) {
  // Nothing is claimed yet. Refill claims each machine just before walking to it, and ends the
  // trip if another clerk got there first.
  const auto machines = Unclaimed<Machine>(&Machine::IsEmpty);
  if (!machines.empty()) Start(FetchGoods((this->*trip)(machines)));
  return !machines.empty();
}

bool StockClerk_Fastfood::StartMeal() {
  const auto counters = Unclaimed<PickupCounter>(HasFreeTray);
  if (!counters.empty()) Start(ReportForMeal(counters.front()));
  return !counters.empty();
}

Routine StockClerk_Fastfood::GoHamburger(std::vector<Handle<Hamburger>> grills) {
  return Refill<Hamburger>(std::move(grills), StandAt, [](Hamburger& grill) { Load(grill, GrillRefillCost); });
}

Routine StockClerk_Fastfood::GoChipses(std::vector<Handle<Chips>> fryers) {
  return Refill<Chips>(std::move(fryers), StandAt, [](Chips& fryer) { Load(fryer, FryerRefillCost); });
}

Routine StockClerk_Fastfood::GoBeverages(std::vector<Handle<Beverage>> dispensers) {
  return Refill<Beverage>(std::move(dispensers), StandAt, [](Beverage& dispenser) {
    dispenser.AddBeverage();
    Charge(DispenserRefillCost);
  });
}

// The counter stays unclaimed during this walk, so GoPickupCounters has to claim it and may fail.
Routine StockClerk_Fastfood::ReportForMeal(Handle<PickupCounter> counter) {
  const bool arrived = co_await GoToStation(FacingStation());
  if (arrived) Start(GoPickupCounters(counter));
}

Routine StockClerk_Fastfood::GoPickupCounters(Handle<PickupCounter> counter) {
  if (Claim(counter)) {
    co_await ServeMeal(counter);
    Release(counter);
  }
  // A hidden plate means that the claim failed, no tray was free or no grill was ready. The clerk
  // has not left the station, so it searches again without a walk back.
  if (!_FoodPlate->ActiveSelf()) co_return Start(Search());

  _FoodPlate->SetActive(false);
  Start(Return(FacingShop()));
}

Routine StockClerk_Fastfood::ServeMeal(Handle<PickupCounter> counter) {
  Vec3 beforeTray(0);
  // The call also fills in beforeTray, the spot to stand at for that tray; -1 means that there is
  // no tray to serve.
  const int tray = counter->GetInteractivePoint(beforeTray);
  if (tray == -1) co_return;

  const bool complete = co_await GatherMeal(counter);
  if (!complete) co_return;
  const bool atCounter = co_await CarryPlateTo(beforeTray, counter, counter);
  if (atCounter) counter->AddItem(tray);
}

// Each part is taken only once the next is known to be ready.
Task<bool> StockClerk_Fastfood::GatherMeal(Handle<PickupCounter> counter) {
  // The grill is checked before the plate is taken, so a run without a burger ends with the plate
  // still hidden.
  const Handle<Hamburger> grill = FirstReady<Hamburger>();
  if (!grill) co_return false;
  TakePlate();

  const bool atGrill = co_await CarryPlateTo(grill->InteractivePoint->Position(), grill, counter);
  // Looked up after the walk, so that the choice rests on what the fryers hold on arrival. If none
  // is ready, the burger stays in the grill.
  const Handle<Chips> fryer = FirstReady<Chips>();
  if (!atGrill || !fryer) co_return false;
  _FoodPlate_Food3->SetActive(true);
  grill->TakeFood();

  const bool atFryer = co_await CarryPlateTo(fryer->InteractivePoint->Position(), fryer, counter);
  const Handle<Beverage> dispenser = FirstReady<Beverage>();
  if (!atFryer || !dispenser) co_return false;
  _FoodPlate_Food2->SetActive(true);
  fryer->TakeFood();

  // The drink is the last part, so only the dispenser and the counter need to be there still.
  const bool atDispenser = co_await CarryPlateTo(dispenser->InteractivePoint->Position(), dispenser, counter);
  if (!atDispenser) co_return false;
  _FoodPlate_Food1->SetActive(true);
  dispenser->TakeFromFirstCup();
  co_return true;
}

Task<bool> StockClerk_Fastfood::CarryPlateTo(Vec3 point, Handle<Object> fixture, Handle<PickupCounter> counter) {
  const bool walked = co_await WalkTo(Stand::At(point), fixture, counter);
  // A failed walk gives up the claim, but does not by itself end the run: the result depends only
  // on whether both handles still hold. The later Release in GoPickupCounters does no harm, as it
  // clears only this clerk's own claim.
  if (!walked) Release(counter);
  co_return fixture&& counter;
}

void StockClerk_Fastfood::TakePlate() {
  _FoodPlate->SetActive(true);
  // The parts may still be switched on from the last run, so the plate starts out bare.
  for (Node* food : {_FoodPlate_Food1, _FoodPlate_Food2, _FoodPlate_Food3}) food->SetActive(false);
  _AnimalAnimator->SetUpperBody(UpperBody::Carrying);
}

template <class Machine>
Handle<Machine> StockClerk_Fastfood::FirstReady() const {
  for (Machine* machine : InShop<Machine>()) {
    if (IsReady(*machine)) return machine;
  }
  return nullptr;
}

}  // namespace kelvaro
