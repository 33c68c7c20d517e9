// What every held box can do, whatever is in it: be put down, or be thrown into the janitor cart.
#pragma once

#include "game/Scripts/Interact/HandTool.h"
#include "game/Scripts/SaveObjectClass/JanitorCart.h"

namespace kelvaro {

class BoxTool : public HandTool {
 public:
  /// The cart under the ray.
  Handle<JanitorCart> _JanitorCart;
  /// Button 1 while the ray rests on the cart.
  Sprite RemovePackageBoxSprite;
  EventList<> RemovePackageBoxEvent;
  /// What is in the box; null when its title names nothing.
  const DataObject_Item* _Item = nullptr;

  void OnInit(InteractPlayer& player) override;
  void OnHand_3() override { PutDown(); }
  /// Throws the box away, if the ray rests on the cart.
  void RemovePackageBox();

 protected:
  void Follow(const Aim& aim) override;
  void ShowButtons() override;
  /// Gives the player what throwing the box away earns: half the price of the units left.
  virtual void RewardThrow();

  int UnitsLeft() const { return _InteractPlayer->TargetPackageBox->Quantity; }
  bool HasUnits() const { return _Item && UnitsLeft() >= 0; }
  /// The last unit ends the tool.
  void UseUnit(std::string_view sound);
  void PutDown();
  static void RefundHalfOf(std::int64_t value);
  /// One point on the leaderboard of boxes thrown away.
  static void SubmitPlayerScores();
};

}  // namespace kelvaro
