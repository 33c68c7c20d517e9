// A shop's lease as shops.json gives it.
#pragma once

#include <string>
#include <vector>

#include "game/Scripts/Shop/ShopManager.h"

namespace kelvaro {

struct ShopTerms {
  // No two entries share one, across both lists.
  std::string FileName;
  LocalizedText Name;
  Sprite Icon;
  bool IsSigned = false;
  int SOC = 0;
  int MaxPeople = 0;
  int InitialFee = 0;
  int RentCost = 0;
  // Equal to RentCost in every entry that ReadLists accepts.
  int HalfOtherCost = 0;
  std::vector<Tolvo::ItemType> ItemTypes;

  // Appends, so pass empty vectors. The first of `shops` is the service area.
  static void ReadLists(const Json& file, std::vector<ShopTerms>& shops, std::vector<ShopTerms>& otherShops);
  void ApplyTo(ShopManager& shop) const;
};

}  // namespace kelvaro
