// A facility or a decoration in the hand: shows its ghost on the floor under the aim, turns it and places it.
#pragma once

#include "engine/core/Tween.h"
#include "game/Scripts/Interact/BoxTool.h"

namespace kelvaro {

class ShopManager;

class PlaceItem : public BoxTool {
 public:
  /// What a facility may not overlap.
  LayerMask OverlapBox_LayerMask = AllLayers;
  /// The tag of a surface that takes facilities; empty for any.
  std::string _Tag;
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

  /// The shop that a facility would stand in; null where none may stand.
  ShopManager* ShopUnder(const Aim& aim) const;
  void MoveGhost(Vec3 point);
  /// False when the ghost is left overlapping something.
  bool KeepGhostClear();
  bool IsBlockedAt(Vec3 position) const;
};

}  // namespace kelvaro
