// The service area, where a customer with nothing left to buy may draw money or rest, and then shop once more.
#include <algorithm>

#include "game/Scripts/Manager/GameManager.h"
#include "game/Scripts/NPC/Client/ClientFixtures.h"
#include "game/Scripts/SaveObjectClass/ATM.h"
#include "game/Scripts/SaveObjectClass/RestChair.h"

namespace kelvaro {
namespace {

// Sends a customer to a cash machine or a bench and gives it a new quota afterwards. Service books
// a place, a walking step goes there, and a waiting step spends the time and frees the place.
// ShopAgain then resets the shopping state but records the service area as visited, which is what
// stops a second round. When no place is free or the fixture vanishes, the customer goes to
// ComeBack.
constexpr int LowestClassWithCard = 2;
constexpr float ServiceSeconds = 5;

// The service area has to be the first shop in the list, and the list must not be empty, because
// front() has no result then.
ShopManager& ServiceArea() {
  return *GameManager::Instance->ShopManagerList.front();
}

}  // namespace

void ClientCharacter::Service() {
  // ShopAgain puts this name in LastShops, so a customer that has been served leaves the next time
  // it runs out of purchases.
  if (std::ranges::count(LastShops, ServiceArea().FileName) > 0) return Start(ComeBack());
  TargetUIID.clear();
  TargetShop = ServiceArea();

  // Class 1 goes straight to the benches. Class 2 and above try the machines first and fall
  // through to the benches if none can be booked.
  if (_CharacterItem->SOC >= LowestClassWithCard) {
    auto machines = Fixtures<ATM>();
    // Shuffled first, so that BookFirst does not keep favouring the machines at the head of the
    // list.
    if (const auto machine = BookFirst(TolvoCore::Shuffle(machines))) {
      HeadFor(*machine);
      return Start(GoService_ATM());
    }
  }
  auto benches = Fixtures<RestChair>();
  const auto seat = BookFirst(TolvoCore::Shuffle(benches));
  if (!seat) return Start(ComeBack());
  HeadFor(*seat);
  Start(GoService_RestChair());
}

Routine ClientCharacter::GoService_ATM() {
  LastCoroutine = "GoService_ATM";
  const Handle<ATM> machine = FindTarget<ATM>();
  if (!machine) co_return Start(ComeBack());

  machine->Client = this;
  const bool arrived = co_await WalkTo(machine->EnterPoint->Position(), machine->Facing(), machine);
  Start(arrived ? WaitService_ATM() : ComeBack());
}

Routine ClientCharacter::WaitService_ATM() {
  LastCoroutine = "WaitService_ATM";
  const Handle<ATM> machine = FindTarget<ATM>();
  if (!machine) co_return Start(ComeBack());

  machine->Client = this;
  _AnimalAnimator->SetAnimation(Animation::Operate);
  co_await NextPhysicsStep();
  const bool served = co_await Linger(ServiceSeconds, machine);
  _AnimalAnimator->SetAnimation(Animation::None);
  // Fails only when the machine is gone, so there is no Client to clear.
  if (!served) co_return Start(ComeBack());

  machine->Client = nullptr;
  ShopAgain(machine->AddSCQIndex());
}

Routine ClientCharacter::GoService_RestChair() {
  LastCoroutine = "GoService_RestChair";
  const Handle<RestChair> bench = FindTarget<RestChair>();
  if (!bench) co_return Start(ComeBack());

  bench->SetInteractiveClient(this, TargetIndex);
  const bool arrived = co_await WalkTo(bench->EnterPoints[TargetIndex]->Position(), Vec3(0), bench);
  Start(arrived ? WaitService_RestChair() : ComeBack());
}

Routine ClientCharacter::WaitService_RestChair() {
  LastCoroutine = "WaitService_RestChair";
  const Handle<RestChair> bench = FindTarget<RestChair>();
  if (!bench) co_return Start(ComeBack());

  bench->SetInteractiveClient(this, TargetIndex);
  co_await SitDown(Animation::Rest, bench->SitPoints[TargetIndex], bench->GetNode().Rotation(),
                   bench->EnterPoints[TargetIndex]);
  co_await NextPhysicsStep();
  const bool rested = co_await Linger(ServiceSeconds, bench);
  StandUp(rested ? bench->EnterPoints[TargetIndex].Get() : nullptr);
  if (!rested) co_return Start(ComeBack());

  // Freed before the quota is decided, so the seat is available again on both ways out.
  bench->SetInteractiveClient(nullptr, TargetIndex);
  if (!bench->IsAddSCQ()) co_return Start(ComeBack());
  // Good for one purchase: it takes SCQ.x from 1 to 0, MoveOn calls Service, and the visited
  // service area sends the customer home.
  ShopAgain(Vec2i(1));
}

/// Every shop is open to it again, but the service area is not.
void ClientCharacter::ShopAgain(Vec2i quota) {
  SCQ = quota;
  // Assigned, not appended, which drops the shops visited before.
  LastShops = {ServiceArea().FileName};
  BuyUIID.clear();
  SearchShop();
}

}  // namespace kelvaro
