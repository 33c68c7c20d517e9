// A facility or a decoration in the hand: shows its ghost on the floor under the aim, turns it and places it.
#pragma once

#include "engine/core/Tween.h"
#include "game/Scripts/Interact/BoxTool.h"
#include "game/catalogue/DataObject_Item.h"

namespace kelvaro {

class ShopManager;

class PlaceItem : public BoxTool {
 public:
  /// What a facility may not overlap.
  LayerMask OverlapBox_LayerMask = AllLayers;
  /// The tag of a surface that takes facilities; empty for any.
  std::string _Tag;
  /// The shop on whose floor what is in the box may stand, by its place in `ShopManagerList`: the one that it is
  /// ordered for. `DataObject_Item::NoShop` for the floor of any leased shop.
  int FloorShopIndex = DataObject_Item::NoShop;
  Handle<JanitorCart>& Target = _JanitorCart;
  /// The ghost. It leaves the tool for the world when the tool starts.
  Handle<Node> ModeTransform;
  Handle<ModelRenderer> CubeMeshRenderer;
  /// Its node's place and scale are the footprint.
  Handle<BoxCollider> CubeBoxCollider;
  /// The turn that the ghost has or is turning to: 0, 90, 180 or 270.
  float AngleY = 0;
  Tween AngleYTween;
  /// The last place where the ghost overlapped nothing.
  Vec3 OldPos{0};
  /// Gives the ghost the shape of what is in the box.
  Callback<const DataObject_Item&> ShapeGhost;
  /// Told the wireframe's colour, for the rest of the ghost to follow.
  Callback<Color> OnTint;

  void OnInit(InteractPlayer& player) override;
  /// Place, turn and put down.
  void OnHand_1() override;
  void OnHand_2() override;
  void OnHand_3() override;
  void OnRemoveHand() override;

 private:
  void Follow(const Aim& aim) override;
  void RewardThrow() override;

  /// The leased shop whose floor is under the aim; null where the ghost has nothing to rest on.
  ShopManager* ShopUnder(const Aim& aim) const;
  ShopManager* ShopOfFloor(const Node& surface) const;
  /// The shop that the facility would stand in at `position`; null unless that floor is one that it may stand on.
  ShopManager* ShopAt(Vec3 position) const;
  void MoveGhost(Vec3 point);
  /// False when the ghost is left where it cannot be placed.
  bool KeepGhostClear();
  bool Fits(Vec3 position) const { return ShopAt(position) && !IsBlockedAt(position); }
  bool IsBlockedAt(Vec3 position) const;
};

}  // namespace kelvaro
