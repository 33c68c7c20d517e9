// Dessert and fast food: a portion is eaten at a table, for a fee, or taken away when no seat is free.
#include "game/Scripts/Manager/GameManager.h"
#include "game/Scripts/NPC/Client/ClientFixtures.h"
#include "game/Scripts/NPC/Client/ShelfPurchase.h"
#include "game/Scripts/SaveObjectClass/DiningTable.h"
#include "game/Scripts/SaveObjectClass/PickupCounter.h"
#include "game/Scripts/SaveObjectClass/Shelf.h"

namespace kelvaro {

// Serves two kinds of meal through the same table steps, with a Meal giving the step names and the
// fee. The customer first reaches a shelf or counter, which settles BuyItem, and then SearchTable
// looks for a seat. If one is booked, the portion is paid for at once, carried over and eaten for
// an extra fee; otherwise the take-away step makes the purchase. The target changes from seller to
// table in between, so whatever concerns the seller has to be done before HeadFor.
struct Meal {
  // The step names are both recorded in LastCoroutine and used to start the steps, so they must be
  // spelled as in Names().
  const char* CarryStep;
  const char* EatStep;
  const char* TakeAwayStep;
  /// On top of the spending class: from x up to but not including y.
  Vec2i TableFee;
};

namespace {

// For spending class 2 the fee at the table comes to 3 to 6 here, and to 5 to 9 for Burgers.
constexpr Meal Sweets{"GoDessert_DiningTable", "WaitDessert_DiningTable", "ConsumedDessert_Shelf", {1, 5}};
constexpr Meal Burgers{"GoFastfood_DiningTable", "WaitFastfood_DiningTable", "ConsumedFastfood", {3, 8}};

/// The record whose hand items show a fast-food meal.
constexpr const char* FastfoodPortion = "汉堡物料";
constexpr float EatingSeconds = 5;
constexpr float PackingSeconds = 2;

}  // namespace

template <class Seller>
void ClientCharacter::SearchTable(const Meal& meal) {
  const auto seat = BookFirst(Fixtures<DiningTable>());
  if (seat) {
    // Buys while the target is still the seller; HeadFor then overwrites both the UIID and the
    // index.
    BuyFrom(FindTarget<Seller>());
    HeadFor(*seat);
  }
  // Without a seat nothing has been bought yet and the target is still the seller, as the
  // take-away step needs.
  Start(seat ? meal.CarryStep : meal.TakeAwayStep);
}

// Takes the Meal by value, so the coroutine keeps its own copy across its waits.
Routine ClientCharacter::CarryToTable(Meal meal) {
  LastCoroutine = meal.CarryStep;
  const Handle<DiningTable> table = FindTarget<DiningTable>();
  if (!table) co_return SearchShop();

  table->SetInteractiveClient(this, TargetIndex);
  const Vec3 stand = table->GetInteractivePos(TargetIndex);
  // The facing runs from the standing point to the seat: a stand at (2, 0, 1) and a seat at (3, 0,
  // 1) give (1, 0, 0).
  const bool arrived = co_await CarryTo(stand, table->SitPoints[TargetIndex]->Position() - stand, table);
  if (!arrived) co_return SearchShop();
  Start(meal.EatStep);
}

Routine ClientCharacter::Eat(Meal meal) {
  LastCoroutine = meal.EatStep;
  const Handle<DiningTable> table = FindTarget<DiningTable>();
  if (!table) co_return Start(ComeBack());

  // Claims the seat anew, because a loaded customer may begin with this step.
  table->SetInteractiveClient(this, TargetIndex);
  _CharacterInfo->HideHand(0);
  if (const auto* portion = GameManager::Find<GoodsItem>(BuyItem)) table->AddFood(portion->GoodsHandItem, TargetIndex);
  const Handle<Node> seat = table->SitPoints[TargetIndex];
  co_await SitDown(Animation::Eat, seat, seat->Rotation(), table->InteractivePoints[TargetIndex]);
  // SitDown waits for a physics step, during which the table may vanish, so it is tested again
  // before the food is shown.
  if (table) table->FoodPoints[TargetIndex]->SetActive(true);
  co_await NextPhysicsStep();

  const bool finished = co_await Linger(EatingSeconds, table);
  // The table may be read only if Linger succeeded; otherwise the customer gets up on the spot.
  StandUp(finished ? table->InteractivePoints[TargetIndex].Get() : nullptr);
  if (!finished) co_return SearchShop();

  table->HideFood(TargetIndex);
  table->SetInteractiveClient(nullptr, TargetIndex);
  // Only the fee is due, as SearchTable has already counted the purchase.
  PayFee(_CharacterItem->SOC + Random::Range(meal.TableFee.x, meal.TableFee.y));
  MoveOn();
}

void ClientCharacter::Dessert() {
  Enter<Shelf>("GoDessert_Shelf");
}

Routine ClientCharacter::GoDessert_Shelf() {
  LastCoroutine = "GoDessert_Shelf";
  const bool chosen = co_await ChooseAtSlot(Face::TheSlot);
  if (!chosen) co_return SearchShop();
  SearchDiningTable();
}

void ClientCharacter::SearchDiningTable() {
  SearchTable<Shelf>(Sweets);
}

Routine ClientCharacter::GoDessert_DiningTable() {
  return CarryToTable(Sweets);
}

Routine ClientCharacter::WaitDessert_DiningTable() {
  return Eat(Sweets);
}

// HandItem makes BuyAtSlot put the packed form of the goods in the hand instead of the one carried
// to a table.
Routine ClientCharacter::ConsumedDessert_Shelf() {
  return BuyAtSlot(
      {.RecordedStep = Sweets.TakeAwayStep, .Seconds = PackingSeconds, .HandItem = &GoodsItem::PackHandItem});
}

void ClientCharacter::Fastfood() {
  Enter<PickupCounter>("GoFastfood_PickupCounter");
}

Routine ClientCharacter::GoFastfood_PickupCounter() {
  LastCoroutine = "GoFastfood_PickupCounter";
  const Handle<PickupCounter> counter = FindTarget<PickupCounter>();
  if (!counter) co_return SearchShop();

  counter->SetInteractiveClient(this, TargetIndex);
  const bool arrived = co_await WalkTo(counter->InteractivePoints[TargetIndex]->Position(), Vec3(0), counter);
  if (!arrived) co_return SearchShop();
  // The portion is a fixed record, not read from the counter. BuyItem is saved, so the later steps
  // still find it after loading.
  BuyItem = FastfoodPortion;
  SearchFastfoodTable();
}

void ClientCharacter::SearchFastfoodTable() {
  SearchTable<PickupCounter>(Burgers);
}

Routine ClientCharacter::GoFastfood_DiningTable() {
  return CarryToTable(Burgers);
}

Routine ClientCharacter::WaitFastfood_DiningTable() {
  return Eat(Burgers);
}

Routine ClientCharacter::ConsumedFastfood() {
  LastCoroutine = Burgers.TakeAwayStep;
  const Handle<PickupCounter> counter = FindTarget<PickupCounter>();
  if (!counter) co_return SearchShop();

  counter->SetInteractiveClient(this, TargetIndex);
  if (const auto* portion = GameManager::Find<GoodsItem>(BuyItem))
    _CharacterInfo->AddHandItem(portion->PackHandItem, 0);
  _AnimalAnimator->SetAnimation(Animation::Take);
  co_await Seconds(PackingSeconds);
  _AnimalAnimator->SetAnimation(Animation::None);

  // Seconds does not watch the counter, hence the test. The place is given up before buying, so it
  // is free whether or not a tray is left.
  if (counter) counter->SetInteractiveClient(nullptr, TargetIndex);
  // A counter that vanished arrives as null, for which BuyFrom returns false.
  if (!BuyFrom(counter)) co_return SearchShop();
  MoveOn();
}

/// Pays for the meal on the target tray, if there is one.
bool ClientCharacter::BuyFrom(PickupCounter* counter) {
  // Nothing is counted unless RemoveItem succeeds, so an empty tray costs no purchase.
  if (!counter || !counter->RemoveItem(TargetIndex, _AnimalAnimator->HeadRoot->Position())) return false;
  CountPurchase(*counter);
  return true;
}

}  // namespace kelvaro
