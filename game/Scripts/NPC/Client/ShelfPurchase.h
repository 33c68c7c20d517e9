// How a customer stands at a slot and takes one unit away. It differs from shop to shop only in these values.
#pragma once

#include <optional>

#include "game/Scripts/NPC/Client/ClientCharacter.h"
#include "game/catalogue/Goods/GoodsItem.h"

namespace kelvaro {

struct ShelfPurchase {
  /// The step that a customer saved meanwhile begins again.
  const char* RecordedStep;
  /// None where it plays the instrument that it is buying.
  std::optional<Animation> Pose = Animation::Take;
  UpperBody Arms = UpperBody::Free;
  float Seconds = 2;
  Template GoodsItem::*HandItem = &GoodsItem::GoodsHandItem;
  bool ShowsHand = false;
  /// The shop's entry, where a customer may buy a second time.
  void (ClientCharacter::*BuyAgain)() = nullptr;
};

}  // namespace kelvaro
