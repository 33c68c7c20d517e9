// A box of goods in the hand: puts one unit at a time on the shelf point under the aim.
#pragma once

#include "game/Scripts/Interact/BoxTool.h"
#include "game/Scripts/Interact/PlacePoint/ShelfPoint.h"

namespace kelvaro {

class PlaceGoods : public BoxTool {
 public:
  Handle<ShelfPoint> _PlacePoint;

  void OnHand_1() override;

 private:
  void Follow(const Aim& aim) override;
  bool Fits(const ShelfPoint& point) const;
};

class PlaceGoods_Fastfood : public PlaceGoods {};

}  // namespace kelvaro
