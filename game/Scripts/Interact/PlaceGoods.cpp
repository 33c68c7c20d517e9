/*
 * Previews on the shelf point under the ray whether the held goods fit, and stocks one unit per
 * press.
 */
#include "game/Scripts/Interact/PlaceGoods.h"

#include "game/catalogue/Goods/GoodsItem.h"

namespace kelvaro {

void PlaceGoods::OnHand_1() {
  if (!HasUnits() || !_PlacePoint || !Fits(*_PlacePoint)) return;
  if (_PlacePoint->ItemName == _Item->Title) {
    _PlacePoint->AddItem(1);
  } else {
    // Other goods need a new display, which this overload puts up before it counts the unit.
    _PlacePoint->AddItem(*_Item, 1);
  }
  UseUnit("PlaceItem");
}

void PlaceGoods::Follow(const Aim& aim) {
  BoxTool::Follow(aim);
  ShelfPoint* point = Aimed<ShelfPoint>(aim);
  if (_PlacePoint && _PlacePoint != point) _PlacePoint->Box->SetActive(false);
  _PlacePoint = point;
  if (point && _Item) point->ShowBox(Fits(*point));
}

bool PlaceGoods::Fits(const ShelfPoint& point) const {
  const auto* goods = dynamic_cast<const GoodsItem*>(_Item);
  if (!goods || goods->PlaceName != point.PlaceName) return false;
  // Its own goods enter until the slot is full, at 7 of 8 but not 8 of 8; others enter only when
  // it is not stocked, even if an old title remains.
  return point.ItemName == goods->Title ? point.Capacity.x < point.Capacity.y : !point.IsStocked();
}

}  // namespace kelvaro
