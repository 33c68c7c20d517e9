// How a customer finds and books the fixtures of the shop it is in. For the customer's own sources.
#pragma once

#include <optional>

#include "engine/core/Engine.h"
#include "game/Scripts/NPC/Client/ClientCharacter.h"
#include "game/Scripts/SaveObjectClass/Placed.h"
#include "game/Scripts/SaveObjectClass/SingleUserFixture.h"
#include "game/Scripts/Shop/ShopManager.h"

namespace kelvaro {

/// Whether `fixture` has a slot, seat or tray of that index. A machine or a room has the one.
bool HasSlot(const SaveObjectClass& fixture, int index);

template <class Fixture>
std::vector<Handle<Fixture>> ClientCharacter::Fixtures() const {
  return PlacedUnder<Fixture>(*TargetShop->SaveObjectRoot);
}

/// Null when it is gone. Otherwise `TargetIndex` is good for it.
template <class Fixture>
Handle<Fixture> ClientCharacter::FindTarget() const {
  for (const auto& fixture : Fixtures<Fixture>()) {
    if (fixture->UIID == TargetUIID && HasSlot(*fixture, TargetIndex)) return fixture;
  }
  return nullptr;
}

/// Those that have something free, and that it has not bought from.
template <class Fixture>
std::vector<Handle<Fixture>> ClientCharacter::FixturesOnOffer() const {
  auto fixtures = Fixtures<Fixture>();
  std::erase_if(fixtures, [&](const auto& fixture) { return !fixture->IsConsumed(BuyUIID); });
  return fixtures;
}

/// Asks each in turn, until one accepts.
template <class Fixture>
auto ClientCharacter::BookFirst(const std::vector<Handle<Fixture>>& fixtures) -> std::optional<Place> {
  for (const auto& fixture : fixtures) {
    Place place;
    bool booked = false;
    if constexpr (std::derived_from<Fixture, SingleUserFixture>) {
      booked = fixture->IsConsumed(this, place.UIID);
    } else {
      booked = fixture->IsConsumed(this, place.UIID, place.Index);
    }
    if (booked && !place.UIID.empty()) return place;
  }
  return std::nullopt;
}

/// A shop's entry: books one of the fixtures on offer, drawn at random, and sets off for it.
template <class Fixture>
void ClientCharacter::Enter(std::string_view firstStep) {
  TargetUIID.clear();
  const auto offers = FixturesOnOffer<Fixture>();
  const auto place = offers.empty() ? std::nullopt : BookFirst<Fixture>({Random::Pick(offers)});
  if (!place) return SearchShop();
  HeadFor(*place);
  Start(firstStep);
}

}  // namespace kelvaro
