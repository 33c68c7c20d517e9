// The player's gaze and hands: what they look at, the box or plate they hold, and the tool it turns into.
#pragma once

#include "engine/ui/Label.h"
#include "game/Scripts/Interact/InteractItem.h"
#include "game/Scripts/SaveObjectClass/PackageBox.h"
#include "game/catalogue/DataObject_Item.h"
#include "game/input/CameraMouseInput.h"
#include "game/input/CharacterKeyboardInput.h"

namespace kelvaro {

class HandItem;

class InteractPlayer : public Component {
 public:
  Handle<InteractItem> Target;
  float Distance = 2;
  Handle<HandItem> TargetHandItem;
  Handle<CameraMouseInput> _CameraMouseInput;
  Handle<CharacterKeyboardInput> _CharacterKeyboardInput;
  LayerMask _LayerMask = AllLayers;
  /// The box in the hand. Its own node is hidden meanwhile.
  Handle<PackageBox> TargetPackageBox;
  Handle<Node> PackageBoxInfo;
  Handle<Node> PackageBoxInfo_Box;
  Handle<Node> PackageBoxInfo_NullBox;
  Handle<Image> PackageBoxInfo_Icon;
  Handle<Label> PackageBoxInfo_QuantityText;
  Template _FoodPlateHandItem;
  Handle<Node> _FoodPlate;
  /// The drink, the fries and the burger.
  Handle<Node> _FoodPlate_Food1;
  Handle<Node> _FoodPlate_Food2;
  Handle<Node> _FoodPlate_Food3;
  LocalizedText PackageBoxInfo_Localized_PCS;
  /// Cleared while something is held, so that no button shows again until the player moves or looks round.
  bool IsInput = true;

  void OpenPackageBox(PackageBox& box);
  void RemoveQuantity(int quantity);
  /// Puts the held box down in front of the player.
  void ClosePackageBox();
  /// Destroys the held box.
  void RemovePackageBox();
  void OpenFoodPlate();
  void CloseFoodPlate() { ShowEmptyPlate(false); }

 private:
  void OnStart() override { PackageBoxInfo->SetActive(false); }
  void Update() override;
  void Look();
  void DropTarget(bool hideButtons);
  void TakeTool(const Template& tool);
  void ShowContents(const DataObject_Item* item);
  void ShowQuantity();
  void ShowEmptyPlate(bool shown);
  void EmptyHands();
};

}  // namespace kelvaro
