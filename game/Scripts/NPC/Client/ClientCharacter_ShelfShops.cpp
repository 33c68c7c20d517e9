// The five shops where a customer takes goods from a shelf and goes.
#include <array>
#include <optional>

#include "game/Scripts/NPC/Client/ClientFixtures.h"
#include "game/Scripts/NPC/Client/ShelfPurchase.h"
#include "game/Scripts/SaveObjectClass/Shelf.h"

namespace kelvaro {

// Describes each of five shops by a walking step, a buying step and the way its goods are taken,
// so that GoToShelf and BuyAtSlot can serve them all. A shop's entry picks a place, the walking
// step reaches the slot, and the buying step takes one unit and may enter the shop again. The
// supermarket has its own entry, which may leave a customer waiting near a full shelf and trying
// once more. Steps are started by name, so the strings here must match those in Names().
struct ShelfShop {
  const char* WalkStep;
  const char* BuyStep;
  ShelfPurchase Purchase;
};

namespace {

// A customer saved while buying groceries steps up to the shelf once more.
constexpr ShelfShop Groceries{"GoSupermarket_Shelf",
                              "ConsumedSupermarket_Shelf",
                              {.RecordedStep = "GoSupermarket_Shelf", .BuyAgain = &ClientCharacter::Supermarket}};
// RecordedStep equals the buying step here, so a customer saved while buying resumes at the
// purchase without walking again.
constexpr ShelfShop Dolls{"GoDollShop_Shelf",
                          "ConsumedDollShop_Shelf",
                          {.RecordedStep = "ConsumedDollShop_Shelf", .BuyAgain = &ClientCharacter::DollShop}};
constexpr ShelfShop Jewels{"GoJewelryStore_Shelf",
                           "ConsumedJewelryStore_Shelf",
                           {.RecordedStep = "ConsumedJewelryStore_Shelf", .BuyAgain = &ClientCharacter::JewelryStore}};
// With no fixed pose, BuyAtSlot takes it from the goods. Goods that are not a GoodsItem_MusicShop
// give none, and the customer leaves without buying.
constexpr ShelfShop Instruments{"GoMusicShop_Shelf",
                                "ConsumedMusicShop_Shelf",
                                {.RecordedStep = "ConsumedMusicShop_Shelf",
                                 .Pose = std::nullopt,
                                 .Seconds = 4,
                                 .ShowsHand = true,
                                 .BuyAgain = &ClientCharacter::MusicShop}};
constexpr ShelfShop Furniture{"GoFurnitureCity_Shelf",
                              "ConsumedFurnitureCity_Shelf",
                              {.RecordedStep = "ConsumedFurnitureCity_Shelf",
                               .Pose = Animation::Ponder,
                               .Seconds = 4,
                               .ShowsHand = true,
                               .BuyAgain = &ClientCharacter::FurnitureCity}};

// Waiting in the supermarket for a shelf to come free.
constexpr int WaitPercent = 49;
constexpr float WaitingRadius = 5;
// Counts the retries after the first attempt, so WanderNear sets out at most five times.
constexpr int MostReplans = 4;
constexpr float ShortestWait = 2;
constexpr float LongestWait = 5;
constexpr std::array WaitingPoses{Animation::Ponder, Animation::LookAround, Animation::Wave};

}  // namespace

Routine ClientCharacter::GoToShelf(ShelfShop shop) {
  LastCoroutine = shop.WalkStep;
  const bool arrived = co_await ReachSlot(Face::TheSlot);
  // ReachSlot fails only when the shelf is gone, so no place has to be given back.
  if (!arrived) co_return SearchShop();
  Start(shop.BuyStep);
}

void ClientCharacter::Supermarket() {
  // Drops the previous target before a new place is looked for.
  TargetUIID.clear();
  const auto shelves = FixturesOnOffer<Shelf>();
  if (shelves.empty()) return SearchShop();
  // Only the one shelf drawn is tried. If it has no free place, the customer waits or leaves, even
  // though another shelf might have one.
  if (const auto place = BookFirst<Shelf>({Random::Pick(shelves)})) {
    HeadFor(*place);
    return Start(GoSupermarket_Shelf());
  }
  // Of 100 customers that find the shelf taken, about 49 stay to wait and the others look for
  // another shop.
  if (!Random::Percent(WaitPercent)) return SearchShop();
  // Names a shelf to wander around, without booking a slot there.
  HeadFor({Random::Pick(shelves)->UIID});
  Start(GoWaitSupermarket());
}

Routine ClientCharacter::GoWaitSupermarket() {
  LastCoroutine = "GoWaitSupermarket";
  const bool arrived = co_await WanderNear(FindTarget<Shelf>());
  if (!arrived) co_return SearchShop();

  _AnimalAnimator->SetAnimation(Random::Pick(WaitingPoses));
  co_await Seconds(Random::Range(ShortestWait, LongestWait));
  _AnimalAnimator->SetAnimation(Animation::None);

  TargetUIID.clear();
  // Unlike the first try, this one goes through all the shelves in random order. If none has a
  // place the customer gives up, so it waits only once.
  auto shelves = Fixtures<Shelf>();
  const auto place = BookFirst(TolvoCore::Shuffle(shelves));
  if (!place) co_return SearchShop();
  HeadFor(*place);
  Start(GoSupermarket_Shelf());
}

/// Tries another spot whenever it loses its path.
Task<bool> ClientCharacter::WanderNear(Handle<Shelf> shelf) {
  for (int replans = 0; shelf && replans <= MostReplans; ++replans) {
    Agent().SetDestination(shelf->PickRandomPoint(WaitingRadius));
    co_await NextPhysicsStep();
    // A path still being computed counts as under way; otherwise a fresh destination would look
    // like a lost path and use up a retry.
    while (shelf && !Agent().ReachedCrowdedEndOfPath() && (Agent().HasPath() || Agent().PathPending())) {
      co_await NextFrame();
    }
    // If the end was not reached, either the path was lost and the loop draws another point, or
    // the shelf is gone and the loop ends.
    if (Agent().ReachedCrowdedEndOfPath()) co_return true;
  }
  co_return false;
}

// Steps in Names() take no arguments, so small functions like this one tie a shop's constants to
// the shared routine.
Routine ClientCharacter::GoSupermarket_Shelf() {
  return GoToShelf(Groceries);
}

Routine ClientCharacter::ConsumedSupermarket_Shelf() {
  return BuyAtSlot(Groceries.Purchase);
}

void ClientCharacter::DollShop() {
  Enter<Shelf>(Dolls.WalkStep);
}

Routine ClientCharacter::GoDollShop_Shelf() {
  return GoToShelf(Dolls);
}

Routine ClientCharacter::ConsumedDollShop_Shelf() {
  return BuyAtSlot(Dolls.Purchase);
}

void ClientCharacter::JewelryStore() {
  Enter<Shelf>(Jewels.WalkStep);
}

Routine ClientCharacter::GoJewelryStore_Shelf() {
  return GoToShelf(Jewels);
}

Routine ClientCharacter::ConsumedJewelryStore_Shelf() {
  return BuyAtSlot(Jewels.Purchase);
}

void ClientCharacter::MusicShop() {
  Enter<Shelf>(Instruments.WalkStep);
}

Routine ClientCharacter::GoMusicShop_Shelf() {
  return GoToShelf(Instruments);
}

// Holds the instrument visibly for 4 seconds, in the pose its own record gives.
Routine ClientCharacter::ConsumedMusicShop_Shelf() {
  return BuyAtSlot(Instruments.Purchase);
}

void ClientCharacter::FurnitureCity() {
  Enter<Shelf>(Furniture.WalkStep);
}

Routine ClientCharacter::GoFurnitureCity_Shelf() {
  return GoToShelf(Furniture);
}

// With SCQ.x at 2, a purchase leaves 1, and in 30 of 100 cases the customer enters this shop
// again; otherwise MoveOn searches for a shop. If the unit is gone by the end of the 4 seconds,
// nothing is counted and it searches on.
Routine ClientCharacter::ConsumedFurnitureCity_Shelf() {
  return BuyAtSlot(Furniture.Purchase);
}

}  // namespace kelvaro
