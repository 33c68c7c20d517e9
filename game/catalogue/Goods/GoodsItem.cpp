/*
 * Builds the name and description of goods from their localised texts and their own numbers.
 */
#include "game/catalogue/Goods/GoodsItem.h"

#include <fmt/format.h>

namespace kelvaro {

std::string GoodsItem::GetName() const {
  return fmt::format("{}*{}", ItemName.Get(), Quantity);
}

std::string GoodsItem::GetDes() const {
  std::vector<std::string> needed;
  for (const FacilityItem* facility : DesNeedItem) needed.push_back(facility->ItemName.Get());
  // With a `Profit` of 3 and facilities A and B, {0} becomes "3" and {1} becomes "A、B"; with no
  // facilities, {1} is empty.
  return FillText(ItemDescription.Get(), {std::to_string(Profit), fmt::to_string(fmt::join(needed, "、"))});
}

}  // namespace kelvaro
