// A customer's life: the way in, the choice of shops, the litter it drops and the way out.
#include "game/Scripts/NPC/Client/ClientCharacter.h"

#include <algorithm>
#include <ranges>

#include "engine/core/Engine.h"
#include "game/Scripts/Manager/ClientManager.h"
#include "game/Scripts/Manager/GameManager.h"

namespace kelvaro {
namespace {

// Whole seconds, from x up to but not including y.
constexpr Vec2i WaitBeforeEntering{1, 10};
constexpr Vec2i TimeToFirstLitter{30, 90};
constexpr Vec2i TimeToNextLitter{20, 60};
constexpr float SlowestLitteringWalk = 0.5f;

float DrawSeconds(Vec2i range) {
  return static_cast<float>(Random::Range(range.x, range.y));
}

}  // namespace

void ClientCharacter::GetCharacter() {
  const CharacterItem* kind = ClientManager::Instance->DrawKind();
  // ComeBack_3 uses a departed customer again through this method, so the last trip must be
  // cleared first.
  ForgetTrip();
  TargetEscalatorIndex = ClientManager::Instance->DrawEscalator();
  if (!kind || TargetEscalatorIndex < 0) return DestroyNode();

  Agent().Teleport(Random::Pick(OwnEscalator().Spawns)->Position());
  WearModel(*kind);
  // Range leaves out its upper end, hence the + 1: a kind with 1 to 3 draws 1, 2 or 3, and y stays
  // 3.
  SCQ = {Random::Range(kind->SCQ.x, kind->SCQ.y + 1), kind->SCQ.y};
  RubbishTime = DrawSeconds(TimeToFirstLitter);
  Start(GoWay());
}

// Sets up the kind only: it neither places the customer nor starts a step. An unknown title
// changes nothing.
void ClientCharacter::SetCharacter(std::string_view title) {
  const CharacterItem* kind = GameManager::TryGetCharacterItem(title);
  if (!kind) return;
  WearModel(*kind);
  _AnimalAnimator->_Animator = _CharacterInfo->GetNode().Get<Animator>();
  // Takes the kind's range as it is, so x is its least number and not a draw.
  SCQ = kind->SCQ;
  RubbishTime = DrawSeconds(TimeToFirstLitter);
}

Routine ClientCharacter::GoWay() {
  // Each step sets its name before its first wait, so a save made during that wait names the right
  // step.
  LastCoroutine = "GoWay";
  Agent().SetEnabled(true);
  co_await Seconds(DrawSeconds(WaitBeforeEntering));
  co_await WalkTo(OwnEscalator().EnterPoint_1->Position());
  Start(GoWay_2());
}

Routine ClientCharacter::GoWay_2() {
  LastCoroutine = "GoWay_2";
  co_await WalkTo(OwnEscalator().EnterPoint_2->Position());
  SearchShop();
}

void ClientCharacter::SearchShop() {
  BuyItem.clear();
  std::vector<Handle<ShopManager>> shops;
  // The first entry of the list is never chosen.
  for (const auto& shop : GameManager::Instance->ShopManagerList | std::views::drop(1)) {
    const bool visited = std::ranges::count(LastShops, shop->FileName) > 0;
    if (shop->IsSigned && shop->SOC <= _CharacterItem->SOC && !visited) shops.push_back(shop);
  }
  if (shops.empty() || SCQ.x <= 0) return Start(ComeBack());

  TargetShop = Random::Pick(shops);
  // Noted when chosen, not when something is bought. GoShop searches again if the door can't be
  // reached, and would otherwise be able to pick the same shop without end.
  LastShops.push_back(TargetShop->FileName);
  Start(GoShop());
}

Routine ClientCharacter::GoShop() {
  LastCoroutine = "GoShop";
  // A shop without a door is visited at once, from wherever the customer stands.
  if (TargetShop->Door) {
    Agent().SetDestination(TargetShop->DoorRoot->Position());
    // Lets the agent take up the new destination before its path is judged.
    co_await NextPhysicsStep();
    while (!Agent().ReachedCrowdedEndOfPath()) {
      // No path, and none being worked out, means that the door can't be reached.
      if (!Agent().HasPath() && !Agent().PathPending()) co_return SearchShop();
      co_await NextFrame();
    }
  }
  // The visit is found by name, so a shop's FileName and its entry method must change together.
  Invoke(TargetShop->FileName, 0);
}

Routine ClientCharacter::ComeBack() {
  LastCoroutine = "ComeBack";
  ForgetTrip();
  co_await WalkTo(OwnEscalator().ExitPoint_1->Position());
  Start(ComeBack_2());
}

Routine ClientCharacter::ComeBack_2() {
  LastCoroutine = "ComeBack_2";
  co_await WalkTo(OwnEscalator().ExitPoint_2->Position());
  Start(ComeBack_3());
}

Routine ClientCharacter::ComeBack_3() {
  LastCoroutine = "ComeBack_3";
  co_await WalkTo(Random::Pick(OwnEscalator().Spawns)->Position());
  const ClientManager& traffic = *ClientManager::Instance;
  // With a PeopleQuantity of 20, a count of 21 removes this customer, while at 20 it returns as a
  // new one.
  if (traffic.ActiveCustomers() > traffic.PeopleQuantity) co_return DestroyNode();
  GetCharacter();
}

void ClientCharacter::Expel() {
  // The running step must end first, or it would go on steering the customer after the teleport.
  StopRoutines();
  StandUp(nullptr);
  _AnimalAnimator->SetUpperBody(UpperBody::Free);
  _CharacterInfo->HideHand(0);
  Agent().Teleport(OwnEscalator().ExitPoint_1->Position());
  // LastShops and the quota are kept, so shops already chosen on this trip are not chosen again.
  SearchShop();
}

void ClientCharacter::Update() {
  rubbishnowtime += Time::Delta();
  if (rubbishnowtime < RubbishTime) return;
  // A failed attempt also restarts the clock, and the next one comes after the same RubbishTime. A
  // new time is drawn only once litter has dropped.
  rubbishnowtime = 0;
  if (IsOnEscalatorWay() || !TargetShop || glm::length(Agent().DesiredVelocity()) <= SlowestLitteringWalk) return;
  ClientManager::Instance->SpawnRubbish(Position());
  RubbishTime = DrawSeconds(TimeToNextLitter);
}

void ClientCharacter::OnDestroy() {
  // The manager may already be gone when the customer is destroyed.
  if (ClientManager::Instance) std::erase(ClientManager::Instance->ClientCharacters, this);
}

std::string ClientCharacter::Doing() const {
  return LastCoroutine.empty() ? "" : "at the step " + LastCoroutine;
}

const Escalator& ClientCharacter::OwnEscalator() const {
  return *ClientManager::Instance->Escalators.at(TargetEscalatorIndex);
}

// BuyItem is left to SearchShop, which clears it, and TargetIndex means nothing without a
// TargetUIID.
void ClientCharacter::ForgetTrip() {
  TargetShop = nullptr;
  LastShops.clear();
  BuyUIID.clear();
  TargetUIID.clear();
}

void ClientCharacter::WearModel(const CharacterItem& kind) {
  if (_CharacterInfo) _CharacterInfo->DestroyNode();
  _CharacterInfo = Instantiate<CharacterInfo>(kind.Prefab, _AnimalAnimator->GetNode());
  // The outline gathers the renderers it finds now, so the new model must already be in place.
  _AnimalAnimator->RefreshOutline();
  // Only the address is kept, so the kind must outlive its use by this customer.
  _CharacterItem = &kind;
}

bool ClientCharacter::IsOnEscalatorWay() const {
  // The prefixes take in GoWay_2, ComeBack_2 and ComeBack_3, but not GoWaitSupermarket, which
  // differs at its fifth letter. A new visit step must not begin with either, or its customer
  // would drop no litter.
  return LastCoroutine.starts_with("GoWay") || LastCoroutine.starts_with("ComeBack");
}

}  // namespace kelvaro
