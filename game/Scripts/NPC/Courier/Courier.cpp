#include "game/Scripts/NPC/Courier/Courier.h"

#include <optional>

#include "engine/core/Log.h"
#include "game/Scripts/Manager/ExpressageManager.h"
#include "game/Scripts/Manager/GameManager.h"
#include "game/Scripts/NPC/Courier/Unloading.h"
#include "game/Scripts/SaveObjectClass/PackageBox.h"
#include "game/Scripts/Shop/PassageWay.h"
#include "game/Scripts/UI/Main/Message/MessageUI.h"

namespace kelvaro {
namespace {

constexpr float QueueCheckSeconds = 1;

std::vector<std::string>& Queue() {
  return ExpressageManager::Instance->PackageList;
}

struct Parcel {
  /// Null for a title that the catalogue lacks.
  const DataObject_Item* Item = nullptr;
  /// Null unless the parcel names a shop.
  Handle<Node> Door;
};

Parcel ReadParcel(const std::string& text) {
  std::vector<std::string> parts = TolvoCore::Split(text, '&');
  parts.resize(2);
  const auto& shops = GameManager::Instance->ShopManagerList;
  const int shop = TolvoCore::ParseInt(parts[1]).value_or(DataObject_Item::NoShop);
  return {GameManager::TryGetDataObject_Item(parts[0]),
          TolvoCore::HasIndex(shops, shop) ? shops[shop]->DoorRoot : nullptr};
}

}  // namespace

Routine Courier::WaitPackage() {
  do {
    co_await Seconds(QueueCheckSeconds);
  } while (Queue().empty());

  for (std::size_t k = 0; k < Boxs.size(); ++k) Boxs[k]->SetActive(k < Queue().size());
  _AnimalAnimator->SetUpperBody(UpperBody::Carrying);
  Start(ExpressDelivery());
}

Routine Courier::ExpressDelivery() {
  co_await WalkTo(PassageWay::Instance->EnterPoint_1);
  co_await WalkTo(PassageWay::Instance->EnterPoint_2);
  co_await WalkTo(PassageWay::Instance->CourierPoint_Shop);

  for (auto carried = Boxs.rbegin(); carried != Boxs.rend(); ++carried) {
    if (!(*carried)->ActiveSelf()) continue;
    if (!Queue().empty()) co_await Deliver(*carried);
    (*carried)->SetActive(false);
  }

  _AnimalAnimator->SetUpperBody(UpperBody::Free);
  MessageUI::AddMessage(Tolvo::MessageType::Normal, ExpressageMessageLocalized.Get(), MessageIcon, true);
  Start(ReturnRoot());
}

Routine Courier::ReturnRoot() {
  co_await WalkTo(PassageWay::Instance->ExitPoint_1);
  co_await WalkTo(PassageWay::Instance->ExitPoint_2);
  co_await WalkTo(PassageWay::Instance->CourierPoint_Root);
  Start(WaitPackage());
}

// The parcel leaves the queue in the same step in which its box appears, so a save holds exactly one of the two.
Routine Courier::Deliver(Handle<Node> carried) {
  const Parcel parcel = ReadParcel(Queue().front());
  if (parcel.Item) {
    // Boxes for one door come off together, and so land as the stack that they were.
    if (parcel.Door && parcel.Door != _standingAt) co_await WalkTo(parcel.Door);
    // A parcel without a shop that is left at a door keeps out of its way in too.
    const bool atDoor = _standingAt != PassageWay::Instance->CourierPoint_Shop;
    const std::optional<Lane> lane =
        atDoor ? std::optional(Lane{_standingAt->Position(), _standingAt->Forward()}) : std::nullopt;
    const BoxPlace place =
        FindBoxPlace({carried->Position(), carried->Rotation()}, BoxSize, Position(), _standingAt->Rotation(), lane);
    PackageBox::Create(parcel.Item->Title, parcel.Item->Quantity, place.Position, place.Rotation).IsFirst = true;
  } else {
    Log::Warning("PackageList: the parcel {} names nothing in the catalogue and is dropped",
                 ToJson(Excerpt(Queue().front())));
  }
  if (!Queue().empty()) Queue().erase(Queue().begin());
}

Routine Courier::WalkTo(Handle<Node> point) {
  _AnimalAnimator->Agent->SetDestination(point->Position());
  while (!_AnimalAnimator->Agent->ReachedCrowdedEndOfPath()) co_await NextFrame();
  _standingAt = point;
}

}  // namespace kelvaro
